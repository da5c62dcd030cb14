/*
 * Turns one to three keys into a handle on a value inside the active profile's tree. The Get
 * functions go through FindValue and may add members on the way; the Peek functions go through
 * PeekValue and leave the tree as it was. A handle keeps a raw pointer into that tree, so it must
 * not outlive a logon, a reload of the profile or the removal of its member.
 */
#include "game/shell/ProfileValue.h"

#include <initializer_list>

#include "engine/util/Log.h"
#include "game/shell/Profiles.h"

namespace {

// Walks the keys from the active profile's root, creating members as the library does.
cProfileValue FindValue(std::initializer_list<const std::string*> keys) {
  Json::Value* pValue = g_pProfiles ? g_pProfiles->GetActiveProfile() : nullptr;
  for (const std::string* pKey : keys) {
    if (!pValue) break;
    // Null may pass because operator[] turns it into an object; other kinds must not reach that
    // call. With "levels" holding 5, the path "levels", "601" stops here and the 5 stays.
    if (!pValue->isNull() && !pValue->isObject()) {
      qel::LogWarning("cProfileValue", "Profile value above '%s' is not an object", *pKey);
      pValue = nullptr;
      break;
    }
    pValue = &(*pValue)[*pKey];
  }
  return cProfileValue(pValue);
}

// Walks the keys from the active profile's root without adding any: a missing member gives nothing.
cProfileValue PeekValue(std::initializer_list<const std::string*> keys) {
  Json::Value* pValue = g_pProfiles ? g_pProfiles->GetActiveProfile() : nullptr;
  for (const std::string* pKey : keys) {
    // isMember is asked first because operator[] on a non-const value would add the missing key.
    if (!pValue || !pValue->isObject() || !pValue->isMember(*pKey)) return cProfileValue(nullptr);
    pValue = &(*pValue)[*pKey];
  }
  return cProfileValue(pValue);
}

// The value converted when the library can, else the reading of null.
template <typename T>
T Convert(const Json::Value* pValue, Json::ValueType eType, T (Json::Value::*pAs)() const) {
  // The library's conversions fail on a value out of range, hence the check before the call: a
  // stored 3000000000 does not fit an int and AsInt reads 0, while 2.7 reads 2.
  const Json::Value null;
  return pValue && pValue->isConvertibleTo(eType) ? (pValue->*pAs)() : (null.*pAs)();
}

}  // namespace

// As in the other setters, assignment replaces the whole value, its kind included: on an object it
// drops all members.
void cProfileValue::SetBool(bool bValue) {
  if (m_pValue) *m_pValue = bValue;
}

void cProfileValue::SetInt(int iValue) {
  if (m_pValue) *m_pValue = iValue;
}

void cProfileValue::SetUInt(unsigned int uValue) {
  if (m_pValue) *m_pValue = uValue;
}

void cProfileValue::SetFloat(float fValue) {
  if (m_pValue) *m_pValue = static_cast<double>(fValue);
}

void cProfileValue::SetCString(const char* pText) { SetString(pText ? pText : ""); }

void cProfileValue::SetString(const std::string& sText) {
  if (m_pValue) *m_pValue = sText;
}

void cProfileValue::SetNull() {
  if (m_pValue) *m_pValue = Json::Value();
}

int cProfileValue::AsInt() const { return Convert(m_pValue, Json::intValue, &Json::Value::asInt); }

unsigned int cProfileValue::AsUInt() const {
  return Convert(m_pValue, Json::uintValue, &Json::Value::asUInt);
}

bool cProfileValue::AsBool() const { return Convert(m_pValue, Json::booleanValue, &Json::Value::asBool); }

float cProfileValue::AsFloat() const { return Convert(m_pValue, Json::realValue, &Json::Value::asFloat); }

std::string cProfileValue::AsString() const {
  return Convert(m_pValue, Json::stringValue, &Json::Value::asString);
}

// A stored 0, false or empty text is not empty, so this tells it from a null that AsInt, AsBool or
// AsString would read alike.
bool cProfileValue::IsEmpty() const {
  if (!m_pValue || m_pValue->isNull()) return true;
  return (m_pValue->isArray() || m_pValue->isObject()) && m_pValue->empty();
}

cProfileValue GetProfileValue(const std::string& sKey) { return FindValue({&sKey}); }

cProfileValue GetProfileValue(const std::string& sKey1, const std::string& sKey2) {
  return FindValue({&sKey1, &sKey2});
}

cProfileValue GetProfileValue(const std::string& sKey1, const std::string& sKey2, const std::string& sKey3) {
  return FindValue({&sKey1, &sKey2, &sKey3});
}

cProfileValue PeekProfileValue(const std::string& sKey) { return PeekValue({&sKey}); }

cProfileValue PeekProfileValue(const std::string& sKey1, const std::string& sKey2, const std::string& sKey3) {
  return PeekValue({&sKey1, &sKey2, &sKey3});
}
