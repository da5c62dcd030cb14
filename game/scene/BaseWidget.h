#pragma once
// The scene: a widget that owns scene objects in ten layers, runs in one of three modes (loading,
// play, editor) with their own drawing, fixed step and input, creates objects by type id, finds
// them, queues their removal, and loads and saves them as a level stream.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Widget.h"
#include "engine/render/BlendMode.h"
#include "game/scene/Camera.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/SceneLayers.h"
#include "game/scene/ScenePopups.h"
#include "game/scene/TalkLine.h"
#include "game/scene/Vec2.h"

namespace qel {
class cByteReader;
class cByteWriter;
class cSpriteBatch;
}  // namespace qel

class cFloatingTexts;
class cObject;
class cScreenEffects;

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

// The renderer's blend modes, as the layers keep them.
enum tLayerBlend : int {
  kLayerBlendOff = qel::kBlendModeOff,
  kLayerBlendAlpha = qel::kBlendModeAlpha,
  kLayerBlendAdditive = qel::kBlendModeAdditive,
};

// Bits of the scene's input flags.
enum tInputFlag : int {
  kInputHeld = 1,      // the level's rules and the objects that look at this bit stand still
  kInputNoHover = 2,   // no hover tests (dialogue panel in, level finished)
  kInputLeftHeld = 4,  // the left button is held: the pointer's travel is summed
};
// The dialogue bits: a dialogue panel or the level's finish holds the level and its hover tests.
inline constexpr int kDialogueBits = kInputHeld | kInputNoHover;

inline constexpr float kClickTravel = 15.0f;  // virtual units the pointer may travel for a click

using tObjectList = std::vector<cObject*>;

class cBaseWidget : public qel::cWidget {
 public:
  explicit cBaseWidget(const std::string& sName);
  cBaseWidget(const cBaseWidget&) = delete;
  cBaseWidget& operator=(const cBaseWidget&) = delete;
  // Deletes every object of the layers and of the removal list, each once.
  ~cBaseWidget() override;

  // Draws by mode on the virtual screen, then the GUI windows, then the screen effects that fly over
  // them, then the overlay.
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
  // Saves the scene over the buffer's bytes, rewound for the next load.
  void SaveLevelInto(qel::cByteReader& buffer, int iVersion);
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
  // Asks for the sprite area's texture to be loaded with the scene.
  virtual void RequestSprite(const std::string& sSprite);
  // The renderer's blend mode of a layer: 0 off, 1 alpha, 2 additive.
  virtual int GetLayerBlending(int iLayer) const;
  // A layer out of 0..9 changes nothing.
  void SetLayerBlending(int iLayer, int iBlend);

  // Camera: every setter ends in UpdateZoom.
  virtual void UpdateZoom();
  // Window client pixels (y down) to the virtual screen, for the window's current size.
  virtual vec2 WindowToScreen(vec2 pixel) const;
  virtual vec2 ScreenToScene(vec2 point) const;
  // The position converted, the size unchanged.
  virtual rect SceneRectToScreen(const rect& r) const;
  virtual vec2 SceneToScreen(vec2 point) const;
  virtual vec2 GetMouseScenePos() const;
  virtual void SetSceneSize(float fWidth, float fHeight);
  virtual void SetCameraCentre(float x, float y);
  virtual void SetCameraOffset(float x, float y);
  virtual void SetZoom(float fZoom);
  void SetTargetZoom(float fZoom) { m_Camera.SetTargetZoom(fZoom); }
  void SetScrollSpeedX(float fSpeed) { m_Camera.SetScrollSpeedX(fSpeed); }
  void SetSideReach(float fReach) { m_Camera.SetSideReach(fReach); }
  const cCamera& GetCamera() const { return m_Camera; }
  // The virtual screen's visible range in x for the window's current size.
  static tScreenRange GetWindowScreenRange();
  // The pointer on the virtual screen, from the platform's cursor; the screen centre without one.
  static vec2 GetCursorScreenPos();

  // Popups: text boxes over the scene in the style of a window's label and frame controls, fading
  // in and out. A handle names one popup; kNoPopup and closed handles do nothing.
  virtual rect GetPopupRect(const tPopup& popup) const;
  virtual void DrawPopup(const tPopup& popup);
  virtual tPopupHandle AddPopupAt(const std::string& sText, vec2 point);
  // kNoPopup while no style is set.
  virtual tPopupHandle AddPopup(const std::string& sText, const rect& anchor);
  virtual void SetPopupText(tPopupHandle handle, const std::string& sText);
  // The popup fades out and is deleted when it has; the handle is spent.
  virtual void ClosePopup(tPopupHandle handle);
  // Takes the style from the label and frame controls of the window; a missing one changes nothing.
  virtual void SetPopupStyle(const std::string& sWindow, const std::string& sLabel,
                             const std::string& sFrame);
  // The style given as it is, for scenes whose popups follow no window.
  void SetPopupStyle(const tPopupStyle& style) { m_PopupStyle = style; }
  // A text rising from the scene point; nothing until the scene has its floating texts.
  virtual void AddFloatingText(const std::string& sText, vec2 point);
  // The scene's floating texts in that font: stepped with the play step, drawn over the overlays.
  void SetFloatingTextFont(const std::string& sFont);
  const cFloatingTexts* GetFloatingTexts() const { return m_pFloatingTexts.get(); }
  // The object's draw position raised by half its current frame's height; (0, 0) without one.
  virtual vec2 GetPopupAnchor(const cObject* pObject) const;
  const tPopupStyle& GetPopupStyle() const { return m_PopupStyle; }
  const std::vector<tPopup>& GetPopups() const { return m_vPopups; }
  // The popup of the handle, or null once it faded out.
  const tPopup* FindPopup(tPopupHandle handle) const;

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
  // Hooks of the play drawing: after each layer, and after the objects' overlays.
  virtual void UpdateHints(qel::cSpriteBatch* pBatch);
  // At the end of each play step: the camera scrolls while the pointer is at an edge of the screen.
  virtual void EdgeScroll();
  // While locked no object is hovered; locking ends the current hover (5103).
  virtual void SetEditorLock(bool bLock);
  // Edge-scroll margins in virtual units: left, right, top, bottom.
  void SetEdgeMargins(float fLeft, float fRight, float fTop, float fBottom) {
    m_afEdgeMargins = {fLeft, fRight, fTop, fBottom};
  }

  // Dialogue: a queue of lines shown one at a time in the window "talk" while the scene is paused,
  // and the black bands that slide in at the top and bottom of the screen meanwhile.
  // The bands slide in; the scene is held and nothing is hovered until they slide out.
  virtual void ShowTalkPanel();
  virtual void HideTalkPanel();
  // Empties the queue and clears the talk window's portraits, frames and texts.
  virtual void ResetTalk();
  // A picture line: the face sprite is name + "_face".
  virtual void AddTalkLine(int iSide, const std::string& sName, const std::string& sTextKey);
  // An animated portrait: name + "_face", name + "_eye" (or "_eye_" + variant), name + "_mouth".
  virtual void AddTalkFace(int iSide, const std::string& sName, const std::string& sEyeVariant,
                           const std::string& sTextKey);
  // True when no queued line is left to show.
  virtual bool IsTalkDone() const;
  // Shows the next line on its side of the talk window; nothing when all were shown.
  virtual void UpdateTalk();
  // Pauses the scene, sets up both portraits, shows the talk window and its first line.
  virtual void BeginTalk();
  // Releases the pause, slides the bands out and shows the level window.
  virtual void EndTalk();
  const std::vector<tTalkLine>& GetTalkLines() const { return m_vTalkLines; }
  int GetTalkIndex() const { return m_iTalkIndex; }
  float GetTalkPanelPosition() const { return m_fTalkPanel; }
  // The dialogue bands have slid away completely: their slide offset is 0.
  bool IsTalkPanelAway() const;
  float GetTalkPanelDirection() const { return m_fTalkPanelDirection; }

  // Editor mode: every layer with the objects' editor drawing and the screen effects. The editor's
  // own panels and overlay come with the editor.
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
  int GetHoverPart() const { return m_iHoverPart; }
  bool IsHoverLocked() const { return m_bHoverLock; }
  float GetTravel() const { return m_fTravel; }

 protected:
  // Every object of the layers gets its fixed step (play and editor mode); with a pointer, the
  // objects are also hit-tested against it and the last one hit (the topmost) is answered.
  cObject* UpdateLayerObjects(const vec2* pPointer = nullptr, int* pPart = nullptr);
  // Sends 5103 to the hovered object when it changes, then 5102 and 5104 to the new one; 5104 alone
  // when only the part changed.
  void ChangeHover(cObject* pObject, int iPart);
  // Popups fade by one fixed step; faded-out ones are deleted.
  void FadePopups();
  // Hands the queued level events to OnPlayEvent, also those posted meanwhile, then empties it.
  void HandleGameEvents();
  // One fixed step of the bands' slide.
  void SlideTalkPanel();
  // The bands over the full width while they are in at all.
  void DrawTalkPanel(qel::cSpriteBatch* pBatch);
  // The queue emptied and the bands out at once, without touching the talk window.
  void ClearTalk();
  // The application's screen weather and sparkles; null without an application object.
  static cScreenEffects* GetScreenEffects();

 private:
  // Camera easing and scrolling, and the objects' blends, in play and editor mode.
  void UpdateView(float fFrameTime);
  // Every layer under the camera with its blend mode: the objects (their editor drawing in the editor;
  // in play mode followed by DrawLayer), then the screen effects of that layer. Screen space after.
  void DrawLayerObjects(qel::cSpriteBatch* pBatch, bool bEditor);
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
  bool m_bHoverLock = false;
  cCamera m_Camera;
  tPopupStyle m_PopupStyle;
  std::vector<tPopup> m_vPopups;
  tPopupHandle m_iLastPopup = kNoPopup;
  vec2 m_PressPoint;  // the last pointer position of the travel, virtual units
  float m_fTravel = 0.0f;
  std::array<float, 4> m_afEdgeMargins{10.0f, 10.0f, 10.0f, 10.0f};  // left, right, top, bottom; units
  std::vector<tPostedEvent> m_vEvents;
  std::vector<tTalkLine> m_vTalkLines;
  int m_iTalkIndex = 0;                // the next line to show
  float m_fTalkPanel = 0.0f;           // how far the bands reach in, 0..kTalkPanelHeight units
  float m_fTalkPanelDirection = 0.0f;  // +1 sliding in, -1 sliding out, 0 still
  qel::cSpriteBatch* m_pSpriteBatch = nullptr;
  std::unique_ptr<cFloatingTexts> m_pFloatingTexts;
};
