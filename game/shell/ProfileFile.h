#pragma once
// A profile file's data (the bytes after its CRC): the profile tree as the JSON library's styled
// text (indent 3, right margin 74) with one NUL byte after it, compressed as a zlib stream.
#include <json/value.h>

#include <cstdint>
#include <vector>

// The compressed text; empty when compression failed (logged).
std::vector<uint8_t> EncodeProfile(const Json::Value& profile);

// 0 with the tree in *pProfile; 3 when the text does not parse or its root is no object; or zlib's
// negative code for a stream that cannot be inflated. On failure *pProfile is null.
int DecodeProfile(const std::vector<uint8_t>& vData, Json::Value* pProfile);
