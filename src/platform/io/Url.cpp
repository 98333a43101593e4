#include "platform/io/Url.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/base/Text.h"

namespace gannet {
namespace {

bool IsUnreserved(char c) {
  return IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool ParseHexByte(std::string_view digits, unsigned char& byte) {
  const char* end = digits.data() + digits.size();
  return digits.size() == 2 && std::from_chars(digits.data(), end, byte, 16).ptr == end;
}

template <typename Predicate>
std::string PercentEncode(std::string_view text, std::string_view space, Predicate isKept) {
  std::string escaped;
  for (const char c : text) {
    if (c == ' ') {
      escaped += space;
    } else if (isKept(c)) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  return PercentEncode(text, "+", IsUnreserved);
}

std::string UrlUnescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    if (text[i] == '%' && ParseHexByte(text.substr(i + 1, 2), byte)) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

std::string UrlForWire(std::string_view url) {
  return PercentEncode(url, "%20", [](unsigned char c) { return c > ' ' && c < 0x7f; });
}

std::string_view UrlAuthority(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme != url.npos && scheme < url.find_first_of("/?#")) {
    url.remove_prefix(scheme + 3);
  }
  return url.substr(0, url.find_first_of("/?#"));
}

std::string UrlWithoutPassword(std::string_view url) {
  const std::string_view authority = UrlAuthority(url);
  const std::size_t colon = authority.find(':');
  const std::size_t at = authority.rfind('@');
  std::string shown(url);
  if (at != authority.npos && colon < at) {
    shown.erase(static_cast<std::size_t>(authority.data() - url.data()) + colon, at - colon);
  }
  return shown;
}

void WebForm::AddField(std::string_view name, std::string_view value) {
  mEncoded +=
      fmt::format("{}{}={}", mEncoded.empty() ? "" : "&", UrlEscape(name), UrlEscape(value));
}

}  // namespace gannet
