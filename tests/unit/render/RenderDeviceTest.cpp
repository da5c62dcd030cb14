// Device creation, loss, reset and release on the recording device.
#include "tests/unit/render/RenderFixture.h"

namespace qel::test {
namespace {

using RenderDevice = RenderFixture;

TEST_F(RenderDevice, FirstAttemptUsesHardwareVertexProcessing) {
  StartDevice();
  ASSERT_TRUE(g_pRender->HasDevice());
  // The first argument recorded for a creation call is its behaviour flags. Comparing the whole
  // list checks the number of attempts as well as the flags.
  std::vector<uint32_t> vBehaviours;
  for (const tDeviceCall& call : *m_pLog)
    if (call.m_eKind == kCallCreateDevice) vBehaviours.push_back(call.m_aArgs[0]);
  EXPECT_EQ(vBehaviours, std::vector<uint32_t>{kHardwareVertexProcessing});
  // Senders are compared exactly: attempt lines come from "  DX8" with two leading spaces, the
  // final failure from "DX8" without them.
  EXPECT_EQ(m_Log->Count("  DX8", "Attempt #%i to create Direct3D device"), 1);
}

TEST_F(RenderDevice, ThirdAttemptUsesSoftwareVertexProcessing) {
  // Two refusals leave the third attempt to succeed, so creation as a whole still reports success.
  m_pSystem->FailCreateAttempts(2);
  ASSERT_TRUE(CreateDevice(&m_iWindow));
  std::vector<uint32_t> vBehaviours;
  for (const tDeviceCall& call : *m_pLog)
    if (call.m_eKind == kCallCreateDevice) vBehaviours.push_back(call.m_aArgs[0]);
  // The order is the fallback order: each refused attempt moves on to the next value, and 0x20,
  // software processing, comes last.
  EXPECT_EQ(vBehaviours, (std::vector<uint32_t>{0x40, 0x80, 0x20}));
  std::vector<std::string> vAttempts;
  for (const tLogLine& line : m_Log->m_vLines)
    if (line.m_sFormat == "Attempt #%i to create Direct3D device") vAttempts.push_back(line.m_sText);
  EXPECT_EQ(vAttempts, (std::vector<std::string>{"Attempt #0 to create Direct3D device",
                                                 "Attempt #1 to create Direct3D device",
                                                 "Attempt #2 to create Direct3D device"}));
  EXPECT_EQ(m_Log->Count("DX8", "Was not able to create Direct3D8 device"), 0);
}

TEST_F(RenderDevice, ThreeFailedAttemptsLeaveNoDevice) {
  m_pSystem->FailCreateAttempts(3);
  EXPECT_FALSE(CreateDevice(&m_iWindow));
  EXPECT_FALSE(g_pRender->HasDevice());
  EXPECT_EQ(m_Log->Count("  DX8", "Attempt #%i to create Direct3D device"), 3);
  // An assertion that stops the test, because the next line reads the last log entry and needs one
  // to exist.
  ASSERT_EQ(m_Log->Count("DX8", "Was not able to create Direct3D8 device"), 1);
  EXPECT_EQ(m_Log->m_vLines.back().m_sColour, kLogError);
  EXPECT_FALSE(g_pRender->Begin());
}

TEST_F(RenderDevice, NoDisplayModeNoDevice) {
  m_pSystem->FailDisplayMode(true);
  EXPECT_FALSE(CreateDevice(&m_iWindow));
  // Mark 0 takes in the whole call log: without a display mode not even a first attempt is made.
  EXPECT_EQ(CountSince(0, kCallCreateDevice), 0);
}

TEST_F(RenderDevice, NoSystemNoDevice) {
  // Removes the system that SetUp loaded. TearDown calls this again, so it has to cope with no
  // system being loaded.
  DestroyDeviceSystem();
  EXPECT_FALSE(LoadDeviceSystem(nullptr));
  EXPECT_FALSE(CreateDevice(&m_iWindow));
}

TEST_F(RenderDevice, TrueColourDesktopHasNoDepthBuffer) {
  StartDevice();
  EXPECT_EQ(m_pDevice->GetParams().m_eBackBufferFormat, kFormatA8R8G8B8);
  EXPECT_FALSE(m_pDevice->GetParams().m_bAutoDepthStencil);
  EXPECT_EQ(m_Log->Count("DX8", "Depth&stencil surface not used"), 1);
}

TEST_F(RenderDevice, HighColourDesktopHas16BitBuffers) {
  // Has to come before StartDevice, since the buffer formats are chosen from the desktop mode at
  // creation.
  m_pSystem->SetDisplayMode(tDisplayMode{1024, 768, 16});
  StartDevice();
  EXPECT_EQ(m_pDevice->GetParams().m_eBackBufferFormat, kFormatR5G6B5);
  EXPECT_TRUE(m_pDevice->GetParams().m_bAutoDepthStencil);
  EXPECT_EQ(m_pDevice->GetParams().m_eDepthStencilFormat, kFormatD16);
  // The depth buffer exists, but depth testing is still switched off by the defaults.
  EXPECT_EQ(m_pDevice->GetRenderState(kRsZEnable), 0u);
  EXPECT_EQ(m_Log->Count("DX8", "Depth&stencil surface not used"), 0);
}

TEST_F(RenderDevice, HardwareDefaults) {
  StartDevice();
  EXPECT_EQ(m_pDevice->GetRenderState(kRsCullMode), kCullNone);
  EXPECT_EQ(m_pDevice->GetRenderState(kRsZFunc), kCmpLess);
  EXPECT_EQ(m_pDevice->GetRenderState(kRsLighting), 0u);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssAlphaOp), kTopModulate);
  // The transform flags are set on each stage, not just on stage 0, which does the drawing in
  // these tests.
  for (int iStage = 0; iStage < kMaxTextureStages; ++iStage)
    EXPECT_EQ(m_pDevice->GetStageState(iStage, kTssTextureTransformFlags), kTtffCount2);
  EXPECT_EQ(m_Log->Count("  cRender", "Set hardware defaults - ok"), 1);
  // StartDevice asks for the hardware defaults alone, yet both lines appear once: start-up sets
  // the software defaults too.
  EXPECT_EQ(m_Log->Count("  cRender", "Set software defaults - ok"), 1);
}

TEST_F(RenderDevice, FrameSequence) {
  StartDevice();
  // Taken after start-up, so the creation and default calls stay out of the count.
  const size_t uMark = Mark();
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->End();
  g_pRender->SwapBuffers();
  const auto calls = CallsSince(uMark);
  // Exactly three calls: while no check is pending, a frame does not test the cooperative level,
  // and it does not sleep either.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].m_eKind, kCallBeginScene);
  EXPECT_EQ(calls[1].m_eKind, kCallEndScene);
  EXPECT_EQ(calls[2].m_eKind, kCallPresent);
  EXPECT_TRUE(s_vSleeps.empty());
}

TEST_F(RenderDevice, LostDeviceSkipsFramesUntilReset) {
  StartDevice();
  m_pDevice->LoseDevice();
  // The loss goes unnoticed here, because Begin tests the device only while the check flag is set.
  // Presenting finds the loss and raises the flag for the next frame.
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->End();
  g_pRender->SwapBuffers();
  EXPECT_EQ(m_Log->Count("cRender", "SwapBuffers. Device lost"), 1);
  EXPECT_TRUE(g_pRender->GetDeviceCheck());

  // Lost: every frame sleeps, tests the device and draws nothing.
  size_t uMark = Mark();
  EXPECT_FALSE(g_pRender->Begin());
  EXPECT_FALSE(g_pRender->Begin());
  // The fixture's sleep function records the 100 milliseconds instead of waiting, one entry for
  // each Begin.
  EXPECT_EQ(s_vSleeps, (std::vector<int>{100, 100}));
  EXPECT_EQ(m_Log->Count("DX8", "Begin. TestCooperativeLevel return 'device lost'"), 2);
  EXPECT_EQ(CountSince(uMark, kCallBeginScene), 0);
  EXPECT_EQ(CountSince(uMark, kCallReset), 0);

  // Not reset: the device is reset, the defaults are applied again and one more frame is skipped.
  m_pDevice->RegainDevice();
  uMark = Mark();
  // False although the reset succeeds: the frame that resets is not drawn.
  EXPECT_FALSE(g_pRender->Begin());
  EXPECT_EQ(m_Log->Count("DX8", "Begin. TestCooperativeLevel return 'device not reset'"), 1);
  EXPECT_EQ(CountSince(uMark, kCallReset), 1);
  EXPECT_EQ(CountSince(uMark, kCallBeginScene), 0);
  // Once from StartDevice and once after the reset, which loses the device states.
  EXPECT_EQ(m_Log->Count("  cRender", "Set hardware defaults - ok"), 2);
  EXPECT_EQ(m_pDevice->GetRenderState(kRsCullMode), kCullNone);
  // Still raised after the reset, so the next Begin tests the device once more before it draws and
  // lowers the flag.
  EXPECT_TRUE(g_pRender->GetDeviceCheck());

  // Operational again.
  uMark = Mark();
  EXPECT_TRUE(g_pRender->Begin());
  EXPECT_FALSE(g_pRender->GetDeviceCheck());
  EXPECT_EQ(CountSince(uMark, kCallBeginScene), 1);
  // Two lost frames, the reset frame and the first drawn one: Begin sleeps whenever the check flag
  // is set on entry, even if the device proves operational.
  EXPECT_EQ(s_vSleeps.size(), 4u);
}

TEST_F(RenderDevice, ResizeResetsAnOperationalDevice) {
  StartDevice();
  m_pSystem->SetClientSize(800, 600);
  // Both flags are needed: the first makes Begin test the device, the second makes it reset a
  // device that reports no trouble.
  g_pRender->SetDeviceCheck(true);
  g_pRender->SetResetNeeded(true);
  const size_t uMark = Mark();
  EXPECT_FALSE(g_pRender->Begin());
  EXPECT_FALSE(g_pRender->GetResetNeeded());
  EXPECT_EQ(CountSince(uMark, kCallReset), 1);
  // The reset reads the client size again, so 800 replaces the 1366 used at creation.
  EXPECT_EQ(m_pDevice->GetBackBufferWidth(), 800);
  EXPECT_TRUE(g_pRender->Begin());
}

TEST_F(RenderDevice, DisplayChangeOnlyChecks) {
  StartDevice();
  g_pRender->SetDeviceCheck(true);
  g_pRender->SetResetNeeded(false);
  const size_t uMark = Mark();
  // With the check flag alone, an operational device is tested once and the frame is drawn as
  // usual.
  EXPECT_TRUE(g_pRender->Begin());
  EXPECT_EQ(CountSince(uMark, kCallTestCooperativeLevel), 1);
  EXPECT_EQ(CountSince(uMark, kCallReset), 0);
}

TEST_F(RenderDevice, ResetTakesTheDesktopFormatAgain) {
  StartDevice();
  m_pSystem->SetDisplayMode(tDisplayMode{1024, 768, 16});
  g_pRender->SetDeviceCheck(true);
  g_pRender->SetResetNeeded(true);
  // This Begin performs the reset, which reads the desktop mode afresh; 16 bits now bring the
  // depth buffer that the device was created without.
  g_pRender->Begin();
  EXPECT_EQ(m_pDevice->GetParams().m_eBackBufferFormat, kFormatR5G6B5);
  EXPECT_TRUE(m_pDevice->GetParams().m_bAutoDepthStencil);
}

TEST_F(RenderDevice, FailedResetIsLoggedAndTriedAgain) {
  StartDevice();
  m_pDevice->LoseDevice();
  // Losing and regaining leaves the device waiting for a reset. The check flag is then set by
  // hand, since no SwapBuffers has run to discover the loss.
  m_pDevice->RegainDevice();
  m_pDevice->SetResetResult(kDeviceFailed);
  g_pRender->SetDeviceCheck(true);
  EXPECT_FALSE(g_pRender->Begin());
  EXPECT_EQ(m_Log->Count("DX8", "Begin. Reset failed. Return code: 0x%08X"), 1);
  EXPECT_EQ(m_Log->Count("  cRender", "Set hardware defaults - ok"), 1);  // only the start-up's

  m_pDevice->SetResetResult(kDeviceOk);
  const size_t uMark = Mark();
  // The failed reset left the check flag raised, so this Begin tries again. It succeeds but skips
  // its frame, and the one after draws.
  EXPECT_FALSE(g_pRender->Begin());
  EXPECT_EQ(CountSince(uMark, kCallReset), 1);
  EXPECT_EQ(m_Log->Count("  cRender", "Set hardware defaults - ok"), 2);
  EXPECT_TRUE(g_pRender->Begin());
}

TEST_F(RenderDevice, OtherCooperativeFailureIsLogged) {
  StartDevice();
  m_pDevice->FailCalls(kCallTestCooperativeLevel, kDeviceFailed);
  g_pRender->SetDeviceCheck(true);
  EXPECT_FALSE(g_pRender->Begin());
  EXPECT_EQ(m_Log->Count("DX8", "Begin. TestCooperativeLevel return code: 0x%08X"), 1);
  // An unknown failure keeps the flag, so the next frame asks the device again instead of drawing.
  EXPECT_TRUE(g_pRender->GetDeviceCheck());
}

TEST_F(RenderDevice, SceneFailuresAreLogged) {
  StartDevice();
  m_pDevice->FailCalls(kCallBeginScene, kDeviceFailed);
  EXPECT_FALSE(g_pRender->Begin());
  EXPECT_EQ(m_Log->Count("DX8", "Begin. BeginScene failed. Return code: 0x%08X"), 1);
  m_pDevice->FailCalls(kCallEndScene, kDeviceFailed);
  // End does not depend on Begin having succeeded: it still calls EndScene, whose failure is
  // logged on its own.
  g_pRender->End();
  EXPECT_EQ(m_Log->Count("cRender", "End. EndScene failed. Return code: 0x%08X"), 1);
  m_pDevice->FailCalls(kCallPresent, kDeviceFailed);
  g_pRender->SwapBuffers();
  EXPECT_EQ(m_Log->Count("cRender", "SwapBuffers. Present failed. Return code: 0x%08X"), 1);
  // A failed Present alone does not ask for a device check; in the lost-device test the flag is
  // raised when Present reports the loss.
  EXPECT_FALSE(g_pRender->GetDeviceCheck());
}

TEST_F(RenderDevice, TexturesSurviveReset) {
  StartDevice();
  tDeviceTexture* pTexture = g_pRender->CreateTexture(2, 2, kFormatA8R8G8B8, 1, kAddressWrap);
  ASSERT_NE(pTexture, nullptr);
  tLockedRect locked;
  ASSERT_EQ(pTexture->m_pTexture->LockRect(0, locked, 0), kDeviceOk);
  locked.m_pBits[0] = 0xAB;
  ASSERT_EQ(pTexture->m_pTexture->UnlockRect(0), kDeviceOk);

  // Forces a reset on a healthy device. The texture is not created or filled again afterwards, so
  // its pixels must come through the reset.
  g_pRender->SetDeviceCheck(true);
  g_pRender->SetResetNeeded(true);
  g_pRender->Begin();
  ASSERT_EQ(pTexture->m_pTexture->LockRect(0, locked, kLockReadOnly), kDeviceOk);
  EXPECT_EQ(locked.m_pBits[0], 0xAB);
  // Two pixels of four bytes make a row of 8.
  EXPECT_EQ(locked.m_iPitch, 8);
  pTexture->m_pTexture->UnlockRect(0);
  g_pRender->ReleaseTexture(pTexture);
}

TEST_F(RenderDevice, DestroyingTheSystemReleasesAForgottenDevice) {
  StartDevice();
  // ReleaseDevice is deliberately left out, so the system has to log the device and release it.
  // TearDown then calls ReleaseDevice with nothing left to free.
  DestroyDeviceSystem();
  EXPECT_EQ(m_Log->Count("DX8", "DX8Destroy(). Device not freed!"), 1);
  EXPECT_FALSE(g_pRender->HasDevice());
}

TEST_F(RenderDevice, RendererLifecycleLines) {
  // SetUp has already created the renderer, so this call finds it and logs both "Already exist"
  // and a second "Ok".
  CreateRender();
  EXPECT_EQ(m_Log->Count("CreateRender", "Already exist"), 1);
  EXPECT_EQ(m_Log->Count("CreateRender", "Ok"), 2);
  DestroyRender();
  // TearDown relies on this null to skip ReleaseDevice, then calls DestroyRender a second time.
  EXPECT_EQ(g_pRender, nullptr);
  EXPECT_EQ(m_Log->Count("cRender", "Destroyed."), 1);
  EXPECT_EQ(m_Log->Count("DestroyRender", "Ok"), 1);
}

TEST_F(RenderDevice, NothingReachesAMissingDevice) {
  // StartDevice was not called: the system is loaded, but the renderer has no device.
  EXPECT_FALSE(g_pRender->Begin());
  g_pRender->End();
  g_pRender->SwapBuffers();
  g_pRender->Begin2D(1366, 768, true);
  g_pRender->Clear(1, 0, 0, 1);
  // Counts and pointer are those of a valid draw, so it is the missing device that stops it, not
  // the check for empty primitives.
  g_pRender->DrawPrimitives(1, 3, &m_iWindow);
  EXPECT_EQ(g_pRender->CreateTexture(4, 4, kFormatA8R8G8B8, 1, kAddressWrap), nullptr);
  EXPECT_TRUE(m_pLog->empty());
}

}  // namespace
}  // namespace qel::test
