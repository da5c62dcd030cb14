#pragma once
// The bands beside the 1366 x 768 picture when the window is wider than that shape: the picture
// is scaled to the window height, and the bands are filled with the texture "widescreen".

// The picture's margin in virtual units, (H x aspect - W) / 2 / (H / 768) truncated toward zero:
// 0 or more when no band is needed, negative when the window is wider. 0 for a window without height.
int WidescreenBarWidth(float fWidth, float fHeight);

// The width in pixels of each band; 0 when there are none.
float WidescreenBandPixels(float fWidth, float fHeight);
