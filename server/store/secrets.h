/// Passwords, tokens and codes: how they are made and how they are kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Must have run before anything else here.
void InitSecrets();

/// `cheap` is for tests, which make many accounts.
std::string HashPassword(std::string_view password, bool cheap);
bool PasswordMatches(const std::string& hash, std::string_view password);

/// What is stored in place of a token or a code.
std::string Digest(std::string_view secret);

std::string RandomHex(std::size_t length);
std::string RandomDigits(std::size_t length);

}  // namespace server
