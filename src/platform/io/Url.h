#pragma once

#include <string>
#include <string_view>

namespace gannet {

// Percent-encodes every byte but letters, digits and "-._~"; a space becomes "+".
std::string UrlEscape(std::string_view text);
// Undoes UrlEscape. A "%" without two hexadecimal digits stays as it is.
std::string UrlUnescape(std::string_view text);

// Percent-encodes only what cannot be sent as it is: blanks, control and non-ASCII bytes.
std::string UrlForWire(std::string_view url);
// The "user:password@host:port" part of an address.
std::string_view UrlAuthority(std::string_view url);
// The address as it may be logged: "ftp://user:secret@host/a" gives "ftp://user@host/a".
std::string UrlWithoutPassword(std::string_view url);

// Fields for an application/x-www-form-urlencoded body or a query.
class WebForm {
public:
  void AddField(std::string_view name, std::string_view value);
  // "name=value" pairs joined by "&", in the order added.
  const std::string& Encoded() const { return mEncoded; }

private:
  std::string mEncoded;
};

}  // namespace gannet
