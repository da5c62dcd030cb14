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
#include "game/scene/Rect.h"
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
  // Whether the last LoadLevel read its stream whole: the header, every object and nothing after
  // the last one.
  bool IsLoadedWhole() const { return m_bLoadedWhole; }
  virtual void SaveLevel(qel::cByteWriter& writer, int iVersion);
  // The last load met damage and kept only the objects before it: such a scene is not saved back.
  bool IsLoadDamaged() const { return m_bLoadDamaged; }
  // The editor's save into the buffer with the application's version: refused, and logged, for a
  // scene whose stream was damaged when it loaded, as it would lose the rest of the stream.
  bool SaveEditedScene(qel::cByteReader& buffer);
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

  // Editor mode (SceneEditor*.cpp): the scene edited in place. Objects are placed from the palette of
  // the window "editor", selected, dragged, nudged, turned, scaled, mirrored, moved between layers,
  // linked, copied, pasted and removed; layers can be frozen (not pickable) and hidden (not drawn).
  // The grey background, the visible layers with the objects' editor drawing and the overlay.
  virtual void DrawEditor(qel::cSpriteBatch* pBatch);
  // Edge scrolling, every object's step and the object under the pointer.
  virtual void UpdateEditor();
  // Keys, buttons, moves, the mode's leave (5500) and enter (5501), and the commands (5502).
  virtual int OnEditorEvent(int iEvent, tMessageParam param);
  virtual bool IsEditorMode() const;
  // Hands the command to the editor at once (event 5502) and answers its result.
  virtual int SendEditorCommand(int iType, const std::string& sCommand, int iIndex);
  // The palette "second" of the window "editor"; without the window or the toolbar nothing happens.
  virtual void ClearPalette();
  virtual void AddPaletteItem(const std::string& sSprite, int iType, const std::string& sDescriptor, int iFrame);
  // The sprites FormatString(format, i) for i from first to last that exist, as decorations; with
  // the back cell first after the palette was cleared.
  virtual void AddSpritePalette(const std::string& sFormat, int iFirst, int iLast, bool bWithBack);
  // One cell of a toolbar of the window "editor" shown pressed or released.
  virtual void SetToolbarItem(const std::string& sControl, int iIndex, bool bOn);
  // Every cell of the toolbar released and enabled.
  virtual void ResetToolbar(const std::string& sControl);
  // The command bar: information, freeze, save and sort.
  virtual void CreateEditorPanels();
  // Picking skips the frozen and hidden layers; frames are tested with strict edges.
  virtual int FindObjectsAtPoint(tObjectList& vOut, vec2 point) const;
  virtual int FindObjectsInRect(tObjectList& vOut, const rect& area) const;
  // Each object under the point leaves the list when it is in it, else joins it.
  virtual void ToggleObjectsAt(tObjectList& vList, vec2 point) const;
  virtual bool HitTestList(const tObjectList& vList, vec2 point) const;
  virtual bool IsSelected(const cObject* pObject) const;
  virtual void OnEditorKey(int iKey);
  virtual void OnEditorMouseDown(int iButton);
  virtual void OnEditorMouseUp(int iButton);
  // The pointer on the virtual screen.
  virtual void OnEditorMouseMove(vec2 cursor);
  virtual int OnEditorCommand(int iType, const std::string& sCommand, int iIndex);

  const tObjectList& GetSelection() const { return m_vSelection; }
  void SetSelection(const tObjectList& vSelection) { m_vSelection = vSelection; }
  int GetEditorFlags() const { return m_iEditorFlags; }
  void SetEditorFlags(int iFlags) { m_iEditorFlags = iFlags; }
  // The armed palette entry: each click places an object of the type with the descriptor as kind.
  int GetArmedType() const { return m_iArmedType; }
  const std::string& GetArmedKind() const { return m_sArmedKind; }
  const rect& GetRubberBand() const { return m_RubberBand; }
  vec2 GetPasteOffset() const { return m_PasteOffset; }
  cObject* GetEditorHovered() const { return m_pEditorHovered; }
  bool IsLayerFrozen(int iLayer) const;
  bool IsLayerHidden(int iLayer) const;
  // A layer out of 0..9 changes nothing.
  void SetLayerFrozen(int iLayer, bool bFrozen);
  void SetLayerHidden(int iLayer, bool bHidden);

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
  // Editor helpers: the selection as the subclasses change it, the last pointer position of a drag
  // (scene units), the palette disarmed and its cells released.
  tObjectList& Selection() { return m_vSelection; }
  vec2 GetLastMouse() const { return m_LastMouse; }
  void SetLastMouse(vec2 point) { m_LastMouse = point; }
  void SetRubberBand(const rect& band) { m_RubberBand = band; }
  void DisarmPalette();
  // A command cell appended to the command bar "first".
  void AddCommandItem(const std::string& sSprite, const std::string& sCommand);
  // The rubber band with a positive size; flags 1 and 2 are left as they are.
  rect NormalisedRubberBand() const;
  // The pointer as the input being handled found it, on the virtual screen, and in scene units: the
  // position the GUI last saw, which later input that waits in the queue has not moved on yet.
  vec2 GetEditorCursor() const;
  vec2 GetEditorMousePos() const { return ScreenToScene(GetEditorCursor()); }
  // A mouse button (0 left, 1 middle, 2 right) pressed in the editor and not released since.
  bool IsEditorButtonHeld(int iButton) const { return (m_iEditorButtons & (1 << iButton)) != 0; }
  // The text centred on the point in the system font, through the application object.
  static void DrawSystemText(const std::string& sText, vec2 point);
  // The text from its left end at the screen point in the system font and the overlay's colour.
  static void DrawEditorText(qel::cSpriteBatch* pBatch, const std::string& sText, vec2 point);

 private:
  // Camera easing and scrolling, and the objects' blends, in play and editor mode.
  void UpdateView(float fFrameTime);
  // Every layer under the camera with its blend mode: the objects (their editor drawing in the editor,
  // which skips the hidden layers; in play mode followed by DrawLayer), then the screen effects of
  // that layer. Screen space after.
  void DrawLayerObjects(qel::cSpriteBatch* pBatch, bool bEditor);
  template <class tMatch>
  tObjectList FindObjects(int iLayer, tMatch match) const;
  void TakeOutOfLayer(cObject* pObject);
  void ReleaseRemovedObjects();
  // The editor's start on entering its mode (5501).
  void EnterEditor();
  // The key table's moves, turns, scales, mirror and layer change on every selected object.
  void ApplyEditorKey(int iKey);
  void CopySelection();
  void PasteClipboard();
  // The information overlay: outlines, the hovered object's lines and the counters.
  void DrawEditorOverlay(qel::cSpriteBatch* pBatch);
  // Logs the damage of the stream being loaded and marks the scene.
  void LogDamage(const std::string& sSource, size_t iPosition, const char* sWhat);
  // Reads the object entries after the header; stops at the first damaged one.
  // False when an entry is damaged; the entries before it stay.
  bool ReadObjectEntries(qel::cByteReader& reader, int iVersion, const std::string& sSource);

  struct tPostedEvent {
    int m_iEvent = 0;
    tMessageParam m_Value = 0;
  };

  int m_iMode = kModeNone;
  std::string m_sLevelName;
  bool m_bLoadDamaged = false;
  int m_iLastObjectId = 0;
  bool m_bLoadedWhole = false;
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
  // Editor state.
  int m_iEditorFlags = 0;
  int m_iEditorButtons = 0;  // a bit for each button held
  tObjectList m_vSelection;  // in the order of selection; not owned
  int m_iArmedType = 0;
  std::string m_sArmedKind;
  std::vector<uint8_t> m_vClipboard;  // per copied object: its type id, then its record
  vec2 m_PasteOffset;
  rect m_RubberBand;
  vec2 m_LastMouse;          // scene units
  vec2 m_DragCursor;         // the camera drag's last cursor, virtual units
  float m_fDragDistance = 0.0f;
  std::array<uint8_t, kSceneLayerCount> m_aFrozen{};
  std::array<uint8_t, kSceneLayerCount> m_aHidden{};
  cObject* m_pEditorHovered = nullptr;
};
