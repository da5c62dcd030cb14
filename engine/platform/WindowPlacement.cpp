#include "engine/platform/WindowPlacement.h"

namespace qel {

namespace {

// The outer size of a framed window around a client area.
void AddFrame(const tFrameMetrics& frame, int iClientWidth, int iClientHeight, int& iWidth, int& iHeight) {
  iWidth = iClientWidth + 2 * frame.m_iSizeFrameX;
  iHeight = iClientHeight + frame.m_iCaptionHeight + 2 * frame.m_iSizeFrameY;
}

}  // namespace

tWindowPlacement ComputeWindowPlacement(bool bFullscreen, const tRect& rcWorkArea, const tRect& rcScreen,
                                        const tFrameMetrics& frame) {
  tWindowPlacement placement;
  placement.m_bFullscreen = bFullscreen;
  if (bFullscreen) {
    placement.m_rcWindow = rcScreen;
    placement.m_rcClient = rcScreen;
    return placement;
  }

  // The work area is measured by its own size and the window centred in it, so that panels on
  // the top or left edge and displays away from the origin are respected.
  const int iWorkWidth = rcWorkArea.Width();
  const int iWorkHeight = rcWorkArea.Height();
  int iWidth = 0;
  int iHeight = 0;
  AddFrame(frame, kClientWidth, kClientHeight, iWidth, iHeight);
  if (iHeight > iWorkHeight || iWidth > iWorkWidth) {
    // Too big: fit the client width to the work area, or else its height, keeping the aspect.
    const int iWideClient = iWorkWidth - 2 * frame.m_iDialogFrameY;
    int iWideWidth = 0;
    int iWideHeight = 0;
    AddFrame(frame, iWideClient, static_cast<int>(static_cast<float>(iWideClient) / kClientAspect),
             iWideWidth, iWideHeight);
    const int iTallClient = iWorkHeight - frame.m_iCaptionHeight - 2 * frame.m_iDialogFrameY;
    int iTallWidth = 0;
    int iTallHeight = 0;
    AddFrame(frame, static_cast<int>(static_cast<float>(iTallClient) * kClientAspect), iTallClient,
             iTallWidth, iTallHeight);
    const bool bWideTooBig = iWideWidth > iWorkWidth + 2 * frame.m_iSizeFrameX ||
                             iWideHeight > iWorkHeight + 2 * frame.m_iSizeFrameY;
    iWidth = bWideTooBig ? iTallWidth : iWideWidth;
    iHeight = bWideTooBig ? iTallHeight : iWideHeight;
  }

  const int iLeft = rcWorkArea.m_iLeft + (iWorkWidth - iWidth) / 2;
  const int iTop = rcWorkArea.m_iTop + (iWorkHeight - iHeight) / 2;
  placement.m_rcWindow = {iLeft, iTop, iLeft + iWidth, iTop + iHeight};
  placement.m_rcClient = {iLeft + frame.m_iSizeFrameX, iTop + frame.m_iSizeFrameY + frame.m_iCaptionHeight,
                          iLeft + iWidth - frame.m_iSizeFrameX, iTop + iHeight - frame.m_iSizeFrameY};
  return placement;
}

}  // namespace qel
