/*
 * Turns level text into the objects of a scene, and the objects of a scene back into text. Both
 * directions use the same field tables, which FormOf picks by the object's type. Except for roads,
 * values pass through the bytes the object itself writes and reads. The reader takes one line at a
 * time and keeps its state between lines: the header values are needed as soon as objects are
 * made, so they come first, and node lines go to the latest object, which must be a road. The
 * writer walks the layers in order and prints what the reader accepts.
 */
#include "tools/levelbuild/LevelText.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <set>
#include <span>
#include <vector>

#include "engine/resources/ByteStream.h"
#include "engine/util/Format.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectTypes.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/Object.h"
#include "game/scene/overlays/Highlight.h"
#include "game/scene/road/Road.h"
#include "game/screens/map/MapObjectTypes.h"
#include "game/screens/map/MapWidget.h"
#include "tools/levelbuild/TextLine.h"

namespace levelbuild {
namespace {

// Decides three things for a field: which stream call moves it, how it is spelled, and whether its
// value in the text must be quoted.
enum tValueKind { kInt, kFloat, kText };

struct tField {
  const char* m_pName;
  tValueKind m_eKind;
};

// One field's value. Just the member that matches the field's kind is used, so read it together
// with the tField at the same index.
struct tValue {
  int i = 0;
  float f = 0.0f;
  std::string s;
};
using tValues = std::vector<tValue>;

// A record's fields in text order, which is the order of the record in the level stream: the values
// are taken from and given to an object through its own record writer and reader. The road's form
// is its layer alone, its nodes following as node lines.
struct tRecordForm {
  // A view of one of the constant tables below, which live as long as the program, so forms can be
  // passed around by pointer.
  std::span<const tField> m_Fields;
  // True for the road alone. It switches GetValues and SetValues off the byte stream, and lets
  // ReadNode and WriteLevelText treat the object as a cRoad.
  bool m_bNodes;
};

// Indexes into kPlainFields, in the same order. kLayer also serves the bird and road forms,
// because layer is the first field in each of them.
enum tPlainField { kLayer, kName, kKind, kTag, kGroup, kX, kY, kAngle, kScaleX, kScaleY };
constexpr std::array<tField, 10> kPlainFields{{{"layer", kInt},
                                               {"name", kText},
                                               {"kind", kText},
                                               {"tag", kText},
                                               {"group", kInt},
                                               {"x", kFloat},
                                               {"y", kFloat},
                                               {"angle", kFloat},
                                               {"scale_x", kFloat},
                                               {"scale_y", kFloat}}};
// The bird's record: the plain one, then its home position.
constexpr std::array<tField, 12> kFlyDecorFields = [] {
  std::array<tField, 12> aFields{};
  std::copy(kPlainFields.begin(), kPlainFields.end(), aFields.begin());
  // The copy above fills slots 0 to 9, so the two extra fields take 10 and 11. The array size has
  // to match that sum.
  aFields[10] = {"home_x", kFloat};
  aFields[11] = {"home_y", kFloat};
  return aFields;
}();
constexpr tField kRoadFields[] = {{"layer", kInt}};

constexpr tRecordForm kPlainForm{kPlainFields, false};
constexpr tRecordForm kFlyDecorForm{kFlyDecorFields, false};
constexpr tRecordForm kRoadForm{kRoadFields, true};

// The classes whose record is the plain one.
constexpr int kPlainTypes[] = {kTypeObject,         kTypeDecor,       kTypeNode,       kTypeBack,
                               kTypeParticlesDecor, kTypeComicsFrame, kTypeComicsText, kTypeHighlight,
                               kTypeMapPoint,       kTypeMapPath,     kTypeMapDestr,   kTypeMapWater,
                               kTypeCrowd,          kTypeTrain};
constexpr const char* kMapLevels[] = {"map", "mapExtra"};
constexpr const char* kSceneName = "levelbuild";  // name of the scene the tool builds the levels in

// Null means the type has no text form, which both the reader and the writer report as an error.
// The exact types are tried first, and the wider question of kind comes last.
const tRecordForm* FormOf(const cObject& object) {
  const int iType = object.GetType();
  if (iType == kTypeRoad) return &kRoadForm;
  if (iType == kTypeFlyDecor) return &kFlyDecorForm;
  if (std::find(std::begin(kPlainTypes), std::end(kPlainTypes), iType) != std::end(kPlainTypes))
    return &kPlainForm;
  // The level's game objects (units, bases, buildings, barriers, items) keep the plain record.
  if (object.IsKindOf(kGameObjectTypeId)) return &kPlainForm;
  return nullptr;
}

// Gets the values by letting the object write its record to memory and reading it back field by
// field. The table must follow the order and kinds of that record, as a field out of place would
// shift the ones after it.
tValues GetValues(const tRecordForm& form, cObject& object) {
  // A road gives its layer directly and its record is not written here, since the form has no
  // fields for the nodes in it.
  if (form.m_bNodes) return {tValue{object.GetLayer(), 0.0f, {}}};
  qel::cByteWriter writer;
  object.Write(writer);
  qel::cByteReader reader(writer.GetData());
  tValues vValues(form.m_Fields.size());
  for (size_t i = 0; i < vValues.size(); ++i) {
    switch (form.m_Fields[i].m_eKind) {
      case kInt:
        vValues[i].i = reader.ReadInt32();
        break;
      case kFloat:
        vValues[i].f = reader.ReadFloat();
        break;
      case kText:
        vValues[i].s = reader.ReadString();
        break;
    }
  }
  return vValues;
}

// The object reads the record of the values, so it sets itself up as it does from a level file.
void SetValues(const tRecordForm& form, cBaseWidget& scene, cObject& object, const tValues& vValues,
               int iVersion) {
  // The reverse of GetValues for a road: the layer is set through the scene, and the nodes come
  // later from ReadNode.
  if (form.m_bNodes) {
    scene.MoveToLayer(&object, vValues[kLayer].i);
    return;
  }
  qel::cByteWriter writer;
  // Every field is written, including those the text left out, because the object reads a whole
  // record. The caller therefore passes a full set of values, starting from those of GetValues.
  for (size_t i = 0; i < vValues.size(); ++i) {
    switch (form.m_Fields[i].m_eKind) {
      case kInt:
        writer.WriteInt32(vValues[i].i);
        break;
      case kFloat:
        writer.WriteFloat(vValues[i].f);
        break;
      case kText:
        writer.WriteString(vValues[i].s);
        break;
    }
  }
  qel::cByteReader reader(writer.GetData());
  object.Read(reader, iVersion);
}

std::string FormatValue(const tValue& value, tValueKind eKind) {
  switch (eKind) {
    case kInt:
      return std::to_string(value.i);
    case kFloat:
      return FormatFloat(value.f);
    case kText:
      return QuoteText(value.s);
  }
  return {};
}

// Reads the text line by line into the scene.
class cTextReader {
 public:
  // Into the given scene, or into the one the level name asks for, made once the header is read.
  cTextReader(const std::string& sSource, cBaseWidget& scene) : m_sSource(sSource), m_pScene(&scene) {}
  // The scene pointer stays null here until Scene() is first called, by which time the level name
  // is known.
  cTextReader(const std::string& sSource, std::unique_ptr<cBaseWidget>& pMade)
      : m_sSource(sSource), m_pMade(&pMade) {}

  // Runs the lines through ReadLine and stops at the first that fails, putting the source and line
  // number before its message. iVersion is set on success only.
  bool Read(const std::string& sText, int& iVersion, std::string& sError) {
    size_t uStart = 0;
    while (uStart < sText.size()) {
      size_t uEnd = sText.find('\n', uStart);
      // A last line without a line feed ends with the text.
      if (uEnd == std::string::npos) uEnd = sText.size();
      // Counted before the line is read, so numbers start at 1, and blank and comment lines count
      // too.
      ++m_iLine;
      if (!ReadLine(std::string_view(sText).substr(uStart, uEnd - uStart))) {
        sError = qel::Format("%s:%i: %s", m_sSource, m_iLine, m_sError);
        return false;
      }
      uStart = uEnd + 1;
    }
    // Scene() also makes the scene for a text without objects. Without last_id the counter becomes
    // the highest id: objects 4, 9 and 2 give 9.
    Scene().SetLastObjectId(m_bLastIdGiven ? m_iLastId : m_iHighestId);
    iVersion = m_iVersion;
    return true;
  }

 private:
  // Returns false so that a caller can set the message and leave in one statement.
  bool Fail(const std::string& sWhat) {
    m_sError = sWhat;
    return false;
  }

  bool ReadLine(std::string_view sLine) {
    if (!SplitLine(sLine, m_vWords, m_sError)) return false;
    if (m_vWords.empty()) return true;
    const tWord& statement = m_vWords[0];
    // Refuses a line such as level="001", which splits into a key and a value and so has no
    // statement name.
    if (!statement.m_sKey.empty() || statement.m_bQuoted) return Fail("a line starts with a statement name");
    const std::string& sName = statement.m_sValue;
    if (sName == "object") return ReadObject();
    if (sName == "node") return ReadNode();
    if (sName == "version" || sName == "level" || sName == "last_id") return ReadHeader(sName);
    return Fail("unknown statement '" + sName + "'");
  }

  bool ReadHeader(const std::string& sName) {
    // The level name may choose the scene and the version goes to each object's Read, so a header
    // line after an object would come too late for it.
    if (m_pObject) return Fail(sName + " belongs before the first object");
    // The insert fails when the name is already in the set, which makes this both the check and
    // the record of it.
    if (!m_setHeader.insert(sName).second) return Fail(sName + " is given twice");
    if (m_vWords.size() != 2 || !m_vWords[1].m_sKey.empty()) return Fail(sName + " takes one value");
    const tWord& value = m_vWords[1];
    if (sName == "level") {
      if (!value.m_bQuoted) return Fail("the level name is a quoted text");
      if (value.m_sValue.size() > qel::kMaxStreamString) return Fail("the level name is too long");
      m_sLevelName = value.m_sValue;
      // A scene given by the caller gets its name now. One still to be made gets it in Scene().
      if (m_pScene) m_pScene->InitLevel(m_sLevelName);
      return true;
    }
    int iValue = 0;
    if (value.m_bQuoted || !ParseInt(value.m_sValue, iValue)) return Fail(sName + " takes a whole number");
    if (sName == "version") {
      m_iVersion = iValue;
    } else {
      // New ids count up from it: a negative one would hand out 0, which names no object.
      if (iValue < 0) return Fail("last_id takes a whole number of 0 or more");
      m_iLastId = iValue;
      m_bLastIdGiven = true;
    }
    return true;
  }

  // Makes the object first and then reads its fields, because both the form and the default values
  // come from the object itself.
  bool ReadObject() {
    int iType = 0, iId = 0;
    // The count is tested first, so words 1 and 2 exist when they are parsed. Three words are
    // enough, since all fields may be left out.
    if (m_vWords.size() < 3 || !IsBareInt(m_vWords[1], iType) || !IsBareInt(m_vWords[2], iId))
      return Fail("object takes a type id and an object id, then its fields");
    // Id 0 would make the scene hand out a new id: the text would not say what is written.
    if (iId == 0) return Fail("object id 0 is not an id");
    // Ids are unique over the whole text, whatever the type or layer.
    if (!m_setIds.insert(iId).second) return Fail(qel::Format("object id %i is given twice", iId));
    m_pObject = Scene().CreateObject(iType, iId);
    if (!m_pObject) return Fail(qel::Format("unknown object type %i", iType));
    m_pForm = FormOf(*m_pObject);
    if (!m_pForm) return Fail(qel::Format("object type %i has no text form in levelbuild", iType));
    m_iHighestId = std::max(m_iHighestId, iId);

    // Starts from what the new object would write, then replaces the given fields. For a plain
    // object x=5 changes slot 5, and the other nine keep their values.
    tValues vValues = GetValues(*m_pForm, *m_pObject);
    // Marks the fields seen on this line, since a default in vValues looks no different from a
    // given value.
    std::vector<bool> vGiven(vValues.size(), false);
    for (size_t w = 3; w < m_vWords.size(); ++w) {
      const tWord& word = m_vWords[w];
      const auto it = std::find_if(m_pForm->m_Fields.begin(), m_pForm->m_Fields.end(),
                                   [&](const tField& field) { return word.m_sKey == field.m_pName; });
      // A word without a key is refused here too, and the message then shows its value instead of
      // a field name.
      if (word.m_sKey.empty() || it == m_pForm->m_Fields.end())
        return Fail(qel::Format("object type %i has no field '%s'", iType,
                                word.m_sKey.empty() ? word.m_sValue : word.m_sKey));
      const auto uField = static_cast<size_t>(it - m_pForm->m_Fields.begin());
      if (vGiven[uField]) return Fail("field '" + word.m_sKey + "' is given twice");
      vGiven[uField] = true;
      if (!ReadValue(word, it->m_eKind, vValues[uField])) return false;
    }
    const int iLayer = vValues[kLayer].i;
    // Checked before SetValues, so a layer out of range does not reach the scene. It covers a
    // layer left at its default as well.
    if (iLayer < 0 || iLayer >= kSceneLayerCount)
      return Fail(qel::Format("layer %i is not one of 0..9", iLayer));
    SetValues(*m_pForm, Scene(), *m_pObject, vValues, m_iVersion);
    return true;
  }

  bool ReadValue(const tWord& word, tValueKind eKind, tValue& value) {
    // Quotes must match the kind both ways: name=abc and x="5" are both refused.
    if ((eKind == kText) != word.m_bQuoted)
      return Fail("field '" + word.m_sKey +
                  (eKind == kText ? "' takes a quoted text" : "' takes a bare number"));
    switch (eKind) {
      case kInt:
        // Fail runs only when parsing does not succeed, and its false becomes the result.
        return ParseInt(word.m_sValue, value.i) || Fail("field '" + word.m_sKey + "' takes a whole number");
      case kFloat:
        return ParseFloat(word.m_sValue, value.f) ||
               Fail("field '" + word.m_sKey + "' takes a finite number");
      case kText:
        if (word.m_sValue.size() > qel::kMaxStreamString)
          return Fail("field '" + word.m_sKey + "' is too long");
        value.s = word.m_sValue;
        return true;
    }
    return false;
  }

  bool ReadNode() {
    // m_pForm stays that of the latest object line, so a road takes nodes until the next object.
    // Before any object it is null.
    if (!m_pForm || !m_pForm->m_bNodes) return Fail("a node line belongs under a road object");
    vec2 node;
    if (m_vWords.size() != 3 || !IsBareFloat(m_vWords[1], node.x) || !IsBareFloat(m_vWords[2], node.y))
      return Fail("node takes x and y, finite numbers");
    // The cast holds because m_bNodes is set in kRoadForm alone, and FormOf gives that form to
    // kTypeRoad alone.
    static_cast<cRoad*>(m_pObject)->AddNode(node);
    return true;
  }

  static bool IsBareInt(const tWord& word, int& iValue) {
    return word.m_sKey.empty() && !word.m_bQuoted && ParseInt(word.m_sValue, iValue);
  }
  static bool IsBareFloat(const tWord& word, float& fValue) {
    return word.m_sKey.empty() && !word.m_bQuoted && ParseFloat(word.m_sValue, fValue);
  }

  // Makes the scene on first use, from the first object line or from the end of Read. Calling it
  // while header lines are still being read would fix the scene before its name is known.
  cBaseWidget& Scene() {
    if (!m_pScene) {
      *m_pMade = MakeToolScene(m_sLevelName);
      m_pScene = m_pMade->get();
      m_pScene->InitLevel(m_sLevelName);
    }
    return *m_pScene;
  }

  // A reference, so the source name must outlive the reader. ReadLevelText uses each reader within
  // a single expression.
  const std::string& m_sSource;
  cBaseWidget* m_pScene = nullptr;
  std::unique_ptr<cBaseWidget>* m_pMade = nullptr;
  std::string m_sLevelName;
  int m_iLine = 0;
  std::string m_sError;
  // The words of the current line, replaced by the next SplitLine; references into it do not last
  // beyond the line.
  std::vector<tWord> m_vWords;
  std::set<std::string> m_setHeader;
  std::set<int> m_setIds;
  int m_iVersion = kLevelVersion;
  int m_iLastId = 0;
  bool m_bLastIdGiven = false;
  // Starts at 0, so negative ids do not pull the counter below it.
  int m_iHighestId = 0;
  cObject* m_pObject = nullptr;  // the object the node lines belong to
  const tRecordForm* m_pForm = nullptr;
};

}  // namespace

// Asks the base factory first, then tries the highlight and the level objects, so a type the base
// knows keeps its usual class.
cObject* cToolScene::CreateObject(int iType, int iId) {
  cObject* pObject = cBaseWidget::CreateObject(iType, iId);
  if (pObject) return pObject;
  if (iType == kTypeHighlight) return AddHighlight(*this, iId);
  return AddLevelObject(*this, iType, iId);
}

std::unique_ptr<cBaseWidget> MakeToolScene(const std::string& sLevelName) {
  // The whole name must match, case included; an empty name gets the tool scene.
  if (std::find(std::begin(kMapLevels), std::end(kMapLevels), sLevelName) != std::end(kMapLevels))
    return std::make_unique<cMapWidget>();
  return std::make_unique<cToolScene>(kSceneName);
}

bool ReadLevelText(const std::string& sText, const std::string& sSource, cBaseWidget& scene, int& iVersion,
                   std::string& sError) {
  return cTextReader(sSource, scene).Read(sText, iVersion, sError);
}

// pScene is left as it was when the text fails before its first object, so use it after success.
bool ReadLevelText(const std::string& sText, const std::string& sSource, std::unique_ptr<cBaseWidget>& pScene,
                   int& iVersion, std::string& sError) {
  return cTextReader(sSource, pScene).Read(sText, iVersion, sError);
}

// Use sText after success only: on failure it holds the lines written up to the object that has no
// form.
bool WriteLevelText(const cBaseWidget& scene, int iVersion, std::string& sText, std::string& sError) {
  sText = "version " + std::to_string(iVersion) + "\n";
  sText += "level " + QuoteText(scene.GetLevelName()) + "\n";
  sText += "last_id " + std::to_string(scene.GetLastObjectId()) + "\n";
  // Layers go up from 0, and within a layer the scene's own order is kept.
  for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
    for (cObject* pObject : scene.GetLayer(iLayer)) {
      const tRecordForm* pForm = FormOf(*pObject);
      if (!pForm) {
        sError = qel::Format("object type %i has no text form in levelbuild", pObject->GetType());
        return false;
      }
      // The leading line feed puts an empty line before each object, which the reader skips.
      sText += "\nobject " + std::to_string(pObject->GetType()) + " " + std::to_string(pObject->GetId());
      const tValues vValues = GetValues(*pForm, *pObject);
      for (size_t i = 0; i < pForm->m_Fields.size(); ++i) {
        const tField& field = pForm->m_Fields[i];
        // Gives words such as x=1.5 or name="door", the key=value shape that SplitLine takes
        // apart.
        sText += std::string(" ") + field.m_pName + "=" + FormatValue(vValues[i], field.m_eKind);
      }
      sText += "\n";
      if (!pForm->m_bNodes) continue;
      const auto* pRoad = static_cast<const cRoad*>(pObject);
      for (int i = 0; i < pRoad->GetNodeCount(); ++i) {
        const vec2 node = pRoad->GetNodePosition(i);
        sText += "node " + FormatFloat(node.x) + " " + FormatFloat(node.y) + "\n";
      }
    }
  }
  return true;
}

}  // namespace levelbuild
