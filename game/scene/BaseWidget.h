#pragma once
// The scene: a widget that owns scene objects in ten layers, runs in one of three modes (loading,
// play, editor) with their own drawing, fixed step and input, creates objects by type id, finds
// them, queues their removal, and loads and saves them as a level stream.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Widget.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/Vec2.h"

namespace qel {
class cByteReader;
class cByteWriter;
class cSpriteBatch;
}  // namespace qel

class cObject;

inline constexpr int kSceneLayerCount = 10;  // object layers of a scene, drawn from 0 up
inline constexpr int kLevelVersion = 301;    // level stream version the game writes

enum tSceneMode : int {
  kModeNone = 0,
  kModeLoading = 1,
  kModePlay = 2,
  kModeEditor = 3,
};

// The object type ids the scene's own factory knows.
enum tSceneObjectType : int {
  kTypeObject = 1,
  kTypeDecor = 2,
  kTypeNode = 3,
  kTypeBack = 4,
  kTypeParticlesDecor = 5,
  kTypeFlyDecor = 6,
  kTypeComicsFrame = 15,
  kTypeComicsText = 16,
  kTypeRoad = 18,
};

using tObjectList = std::vector<cObject*>;

class cBaseWidget : public qel::cWidget {
 public:
  explicit cBaseWidget(const std::string& sName);
  cBaseWidget(const cBaseWidget&) = delete;
  cBaseWidget& operator=(const cBaseWidget&) = delete;
  // Deletes every object of the layers and of the removal list, each once.
  ~cBaseWidget() override;

  // Draws by mode, then the GUI windows, then the overlay.
  void Draw() override;
  // The mode's fixed step, then the objects queued for removal leave the layers.
  void Tick() override;
  void Update(float fFrameTime) override;
  void OnFocus(qel::cGame* pGame) override;
  // Ends the mode and clears the scene.
  void OnLostFocus() override;
  int OnEvent(int iKind, uint32_t uParam) override;
  virtual void DrawOverlay(qel::cSpriteBatch* pBatch);

  // Hands the event to the handler of the current mode; 0 without a mode.
  int DispatchEvent(int iEvent, tMessageParam param);
  // Announces the leave (5500) to the current mode, which may refuse with a non-zero answer (then
  // answered here), and the enter (5501) to the new one, whose answer is returned.
  virtual int SetMode(int iMode);
  int GetMode() const { return m_iMode; }

  virtual void InitLevel(const std::string& sLevelName);
  const std::string& GetLevelName() const { return m_sLevelName; }
  // Replaces the scene's objects with those of the stream; sSource names it in the log. Answers the
  // stream's version. A damaged stream keeps the objects read before the damage.
  virtual int LoadLevel(qel::cByteReader& reader, const std::string& sSource);
  virtual void SaveLevel(qel::cByteWriter& writer, int iVersion);
  // Streams of version 300 and older were laid out for a narrower screen: moves every object right.
  void WidenOldLevel(int iVersion);
  // Attaches every node to the object its group names.
  virtual void Start();

  // The factory: creates the object of the type and adds it with the id; null for a type it lacks.
  virtual cObject* CreateObject(int iType, int iId);
  // Appends the object to its layer (when not negative) and gives it the id, or a new one for 0.
  virtual void AddObject(cObject* pObject, int iId);
  // The object leaves the layers at the end of the next fixed step; it is deleted by Clear.
  virtual void RemoveObject(cObject* pObject);
  // Deletes every object and resets the scene for the next level.
  virtual void Clear();
  // Moves the object to the end of the layer's list (clamped to 0..9) and answers the layer used.
  virtual int MoveToLayer(cObject* pObject, int iLayer);
  virtual void BringToFront(cObject* pObject);
  virtual void SendToBack(cObject* pObject);
  // Stable sort by descending y: objects lower on the screen are drawn later, over the others.
  virtual void SortLayer(int iLayer);

  // Layer: negative searches all layers in order, 0..9 one layer, 10 and above nothing.
  virtual tObjectList FindObjectsByTypes(const std::vector<int>& vTypes, int iLayer) const;
  virtual tObjectList FindObjectsByType(int iType, int iLayer) const;
  virtual tObjectList FindObjectsByKind(int iType, int iLayer) const;
  virtual tObjectList FindObjectsByName(const std::string& sName, int iLayer) const;
  virtual tObjectList FindObjectsByKindName(const std::string& sKind, int iLayer) const;
  virtual cObject* FindObjectById(int iId, int iLayer) const;

  // The sprite batch the scene draws its objects with: the engine core's unless one was set.
  virtual qel::cSpriteBatch* GetSpriteBatch();
  void SetSpriteBatch(qel::cSpriteBatch* pBatch) { m_pSpriteBatch = pBatch; }
  virtual void SetColor(uint32_t uColour);
  // The tint that objects take outside their colour mask (ARGB).
  virtual uint32_t GetColor() const;
  // The renderer's blend mode of a layer: 0 off, 1 alpha, 2 additive.
  virtual int GetLayerBlending(int iLayer) const;

  // Loading mode: one texture load or release per fixed step.
  virtual void DrawLoading(qel::cSpriteBatch* pBatch);
  virtual void UpdateLoading();
  virtual int ShowLoading(int iEvent, tMessageParam param);
  // Percent of the texture registry stepped over; 0 for an empty registry.
  int GetLoadingPercent() const;

  // Play mode.
  virtual void DrawLayers(qel::cSpriteBatch* pBatch);
  virtual void DrawLayer(qel::cSpriteBatch* pBatch, int iLayer);
  virtual void UpdateObjects();
  virtual int OnPlayEvent(int iEvent, tMessageParam param);
  virtual bool IsPlaying() const;
  virtual int OnEnterPlay();
  virtual int OnLeavePlay();
  // Queues the event while playing (dropped otherwise); handled at the end of the fixed step.
  virtual void PostGameEvent(int iEvent, tMessageParam value);
  virtual int OnObjectClick(cObject* pObject);

  // Editor mode: the editor's own panels come with the editor.
  virtual void DrawEditor(qel::cSpriteBatch* pBatch);
  virtual void UpdateEditor();
  virtual int OnEditorEvent(int iEvent, tMessageParam param);
  virtual bool IsEditorMode() const;

  int GetLastObjectId() const { return m_iLastObjectId; }
  void SetLastObjectId(int iId) { m_iLastObjectId = iId; }
  const tObjectList& GetLayer(int iLayer) const { return m_aLayers[static_cast<size_t>(iLayer)]; }
  int GetObjectCount() const;
  int GetInputFlags() const { return m_iInputFlags; }
  void SetInputFlags(int iFlags) { m_iInputFlags = iFlags; }
  cObject* GetHoveredObject() const { return m_pHovered; }

 protected:
  // Every object of the layers gets its fixed step (play and editor mode).
  void UpdateLayerObjects();
  // Hands the queued level events to OnPlayEvent, also those posted meanwhile, then empties it.
  void HandleGameEvents();

 private:
  template <class tMatch>
  tObjectList FindObjects(int iLayer, tMatch match) const;
  void TakeOutOfLayer(cObject* pObject);
  void ReleaseRemovedObjects();
  // Reads the object entries after the header; stops at the first damaged one.
  void ReadObjectEntries(qel::cByteReader& reader, int iVersion, const std::string& sSource);

  struct tPostedEvent {
    int m_iEvent = 0;
    tMessageParam m_Value = 0;
  };

  int m_iMode = kModeNone;
  std::string m_sLevelName;
  int m_iLastObjectId = 0;
  std::array<tObjectList, kSceneLayerCount> m_aLayers;
  tObjectList m_vRemoved;
  cObject* m_pHovered = nullptr;
  int m_iHoverPart = 0;
  std::array<int, kSceneLayerCount> m_aLayerBlending{};
  uint32_t m_uColour = 0xFFFFFFFF;
  int m_iLoadedCount = 0;
  std::string m_sResumeKey;
  int m_iInputFlags = 0;
  std::vector<tPostedEvent> m_vEvents;
  qel::cSpriteBatch* m_pSpriteBatch = nullptr;
};
