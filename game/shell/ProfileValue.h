#pragma once
// Reading and writing single values of the active player's profile.
#include <json/value.h>

#include <string>

// A handle on one value inside a profile tree; it does not own the value. A handle on nothing
// (no active profile, or a path through a value that is no object) reads as null and ignores writes.
class cProfileValue {
 public:
  explicit cProfileValue(Json::Value* pValue) : m_pValue(pValue) {}

  void SetBool(bool bValue);
  void SetInt(int iValue);
  void SetUInt(unsigned int uValue);
  void SetFloat(float fValue);         // stored as a real
  void SetCString(const char* pText);  // a null pointer stores the empty text
  void SetString(const std::string& sText);
  void SetNull();

  // The JSON library's conversions: null reads 0, false and the empty text, a boolean 0/1 and
  // "true"/"false". A value that cannot be converted (an object, an array, a number out of range,
  // a text read as a number) reads the same as null.
  int AsInt() const;
  unsigned int AsUInt() const;
  bool AsBool() const;
  float AsFloat() const;
  std::string AsString() const;
  // True for null and for an array or object without members; false for every other value.
  bool IsEmpty() const;

 private:
  Json::Value* m_pValue;
};

// root[key], root[key1][key2], root[key1][key2][key3] of the active profile. Each missing member on
// the way is created as null (a null parent becomes an object), so reading creates keys.
cProfileValue GetProfileValue(const std::string& sKey);
cProfileValue GetProfileValue(const std::string& sKey1, const std::string& sKey2);
cProfileValue GetProfileValue(const std::string& sKey1, const std::string& sKey2, const std::string& sKey3);
// The same for reading alone: nothing is added, and a missing member reads as null.
cProfileValue PeekProfileValue(const std::string& sKey);
cProfileValue PeekProfileValue(const std::string& sKey1, const std::string& sKey2, const std::string& sKey3);
