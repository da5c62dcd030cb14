#pragma once
// One line of a scene's dialogue: who speaks on which side, the portrait's sprites and the text key.
#include <string>

enum tTalkSide : int {
  kTalkLeft = 0,
  kTalkRight = 1,
  kTalkLeftCentred = 2,  // the left side with the portrait at the screen origin
};

struct tTalkLine {
  int m_iSide = kTalkLeft;
  std::string m_sFace;   // sprite of the face, or of the whole picture
  std::string m_sEye;    // empty for a picture without animation
  std::string m_sMouth;  // empty for a picture
  std::string m_sTextKey;
};

inline constexpr float kTalkPanelHeight = 96.0f;  // units each black band reaches in when fully in
inline constexpr float kTalkPanelSpeed = 200.0f;  // units per second the bands slide

// Asks for the textures of the portrait's sprites to be loaded before the line is shown.
void RequestFaceTextures(const std::string& sFace, const std::string& sEye, const std::string& sMouth);

// A portrait control of the dialogue panel as the scene's dialogue sets it: side 0 left, 1 mirrored
// for the right, 2 at the screen origin.
class cTalkPortrait {
 public:
  virtual ~cTalkPortrait() = default;
  virtual void SetFace(const std::string& sFace, const std::string& sEye, const std::string& sMouth,
                       int iSide) = 0;
};
