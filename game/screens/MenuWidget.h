#pragma once
// The animated picture behind the main menu, the scene "menu": the menu level's layers shift
// slightly against the pointer, leaves drift across between them in three depths, sun rays shine
// over everything, and the object named "lighting" flashes in thunderstorm bursts.
#include <cstdint>

#include "game/scene/particles/AttachedParticleSystem.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/scene/particles/ParticleSystem.h"
#include "game/screens/MenuLightning.h"
#include "game/screens/MenuParallax.h"

inline constexpr const char* kMenuWidgetName = "menu";
inline constexpr int kLeafParticles = 550;  // particles of each leaf depth

class cMenuWidget : public cMenuBaseWidget {
 public:
  cMenuWidget();

  // Music, the menu level, then everything warmed up: the volcano smoke and the leaves already
  // under way, the first step done.
  void OnFocus(qel::cGame* pGame) override;
  // Particles cleared and the flashing object forgotten before the level is saved back.
  void OnLostFocus() override;
  // Also asks for the sprites of the bonus-content and achievement screens and sets the leaves and
  // rays up anew.
  void InitLevel(const std::string& sLevelName) override;
  // The layers each at its parallax offset, the leaves between them, the rays over them all.
  void DrawLayers(qel::cSpriteBatch* pBatch) override;
  // The objects, then the follower, the parallax, the thunderstorm and the particles.
  void UpdateObjects() override;
  // The back layer is blended too: the menu picture may be transparent in parts.
  int GetLayerBlending(int iLayer) const override;
  // The menu's palettes (MenuEditor.cpp); every command then goes on to the menu base.
  int OnEditorCommand(int iType, const std::string& sCommand, int iIndex) override;

  const tLayerOffsets& GetLayerOffsets() const { return m_aOffsets; }
  const cPointerFollower& GetFollower() const { return m_Follower; }
  const cMenuLightning& GetLightning() const { return m_Lightning; }
  const cParticleSystem& GetLeaves(int iDepth) const { return m_aLeaves[static_cast<size_t>(iDepth)]; }
  const cAttachedParticleSystem& GetRays() const { return m_Rays; }

 private:
  void RequestScreenSprites();
  void SetUpLeaves();
  void ClearParticles();
  void StepParticles(float fSeconds);
  // The particles of a system straight through the renderer under the camera.
  void DrawParticles(cParticleDrawing& particles);

  tLayerOffsets m_aOffsets{};
  cPointerFollower m_Follower;
  cObject* m_pLightning = nullptr;  // not owned
  cMenuLightning m_Lightning;
  std::array<cParticleSystem, 3> m_aLeaves{cParticleSystem(kLeafParticles), cParticleSystem(kLeafParticles),
                                           cParticleSystem(kLeafParticles)};  // far, middle, near
  cAttachedParticleSystem m_Rays;
};
