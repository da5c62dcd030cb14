#pragma once
// Pixels between images and device textures: which device format holds an image format, and the
// copies of levels into and out of a locked device texture, row by row against the device's pitch.
#include "engine/render/Device.h"

namespace qel {

class cImage;

// The image format that a device texture made for an image of this format holds: the same, except
// that three-byte R8G8B8 pixels are stored with a fourth, opaque byte (R8G8B8X8).
int GetStoredImageFormat(int iImageFormat);
// The device format of a stored image format; tFormat::kFormatUnknown when no device texture can
// hold it (R4G4B4A4, the PVRTC formats, format 0).
tFormat GetDeviceFormat(int iStoredFormat);

// Fills every level of the device texture: those the image has with the image's pixels, the others
// with zeros. False when a level cannot be locked.
bool UploadImage(const cImage& image, cDeviceTexture& texture);
// Reads every level of the device texture into the image, which must have its format id, size and
// level count. False when a level cannot be locked.
bool ReadBackImage(cDeviceTexture& texture, cImage& image);

}  // namespace qel
