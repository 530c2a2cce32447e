/*
 * Makes random texts and one-way forms of secrets with libsodium. Passwords get a slow, salted
 * hash that can only be checked against a given password, while Digest gives the same text for the
 * same input and so can serve as a lookup key. InitSecrets may run repeatedly, since sodium_init
 * reports an earlier start with 1, not a negative number.
 */
#include "server/store/secrets.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace server {
namespace {

std::string RandomText(std::string_view alphabet, std::size_t length) {
  // The length counts characters: six digits give a million equally likely texts, leading zeros
  // included.
  std::string text(length, ' ');
  for (char& letter : text)
    letter = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
  return text;
}

}  // namespace

void InitSecrets() {
  if (sodium_init() < 0) throw std::runtime_error("no source of randomness");
}

// The result holds its own salt and cost settings, so PasswordMatches can check hashes of either
// cost, and hashing one password twice gives two different texts.
std::string HashPassword(std::string_view password, bool cheap) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  const auto passes = cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto memory = cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0) {
    throw std::runtime_error("out of memory while hashing a password");
  }
  return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Digest(std::string_view secret) {
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  // Two letters for each byte and one place for the closing zero: 32 bytes need 65.
  std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

std::string RandomHex(std::size_t length) { return RandomText("0123456789abcdef", length); }

std::string RandomDigits(std::size_t length) { return RandomText("0123456789", length); }

}  // namespace server
