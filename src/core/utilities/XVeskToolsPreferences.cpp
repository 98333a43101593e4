/*
 * Forwards saved key-value data to XWebGLTools, with no state or checks of its own; strings are
 * URL-escaped on the way in, while numbers go through as they are.
 */
#include "core/utilities/XVeskTools.h"
#include "platform/io/Url.h"
#include "resources/web/XWebGLTools.h"

namespace gannet {

bool XVeskTools::HasData(std::string_view k) {
  return XWebGLTools::HasData(k);
}

void XVeskTools::DeleteData(std::string_view k) {
  XWebGLTools::DeleteData(k);
}

void XVeskTools::SetDataStr(std::string_view k, std::string_view v) {
  // A value of a&b reaches the store as a%26b.
  XWebGLTools::SetDataStr(k, UrlEscape(v));
}

void XVeskTools::SetDataInt(std::string_view k, int v) {
  XWebGLTools::SetDataInt(k, v);
}

void XVeskTools::SetDataFloat(std::string_view k, float v) {
  XWebGLTools::SetDataFloat(k, v);
}

std::string XVeskTools::GetDataStr(std::string_view k, std::string_view defaultValue) {
  return XWebGLTools::GetDataStr(k, defaultValue);
}

int XVeskTools::GetDataInt(std::string_view k, int defaultValue) {
  return XWebGLTools::GetDataInt(k, defaultValue);
}

float XVeskTools::GetDataFloat(std::string_view k, float defaultValue) {
  return XWebGLTools::GetDataFloat(k, defaultValue);
}

void XVeskTools::SaveData() {
  // No setter above calls this, so the caller decides when to save.
  XWebGLTools::SaveData();
}

}  // namespace gannet
