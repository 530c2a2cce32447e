/*
 * Keeps named secrets in the keyring through libsecret, with a JSON file as the fallback. The
 * constructor decides once whether the keyring is used at all. `Store` tries the keyring first,
 * while `Find` reads the file first, so a successful keyring write must also remove the file's
 * entry. Each entry is identified by data folder and name together.
 */
#include "platform/desktop/desktop_secrets.h"

#include <libsecret/secret.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/json/json.h"

namespace platform {
namespace {

constexpr const char* kFile = "secrets.json";

// The attribute names must match those passed in each call below; every such list ends with a null
// pointer.
const SecretSchema kSchema = {
    "com.velmora.Secret",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Asked without one, GLib would try to start a session bus of its own.
bool HasSessionBus() {
  // Either the address is given or the usual socket lies in the runtime folder. A failed check
  // counts as no bus and does not throw.
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

}  // namespace

// The canonical path makes different spellings of one folder, such as a relative path or a
// symbolic link, lead to the same entries.
DesktopSecrets::DesktopSecrets(const std::filesystem::path& data_folder, bool use_keyring)
    : folder_(std::filesystem::weakly_canonical(data_folder)),
      files_(data_folder),
      use_keyring_(use_keyring && HasSessionBus()) {}

// The file holds an entry only when the keyring refused it, so it is the newer of the two.
std::optional<std::string> DesktopSecrets::Find(const std::string& name) const {
  if (const Entries entries = ReadFile(); entries.contains(name)) return entries.at(name);
  if (!use_keyring_) return std::nullopt;
  // A lookup that fails and a secret that does not exist both give null, and so both end as "not
  // found".
  const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
      secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", folder_.c_str(), "name", name.c_str(),
                                  nullptr),
      secret_password_free);
  return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

bool DesktopSecrets::Store(const std::string& name, const std::string& secret) {
  if (use_keyring_ && secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Velmora login",
                                                 secret.c_str(), nullptr, nullptr, "folder", folder_.c_str(),
                                                 "name", name.c_str(), nullptr)) {
    // An old entry left in the file would hide the secret just stored, so failing to remove it
    // fails the whole call.
    return DropFromFile(name);
  }
  // Reached without a keyring or when it refused; the other entries of the file are kept.
  Entries entries = ReadFile();
  entries[name] = secret;
  return files_.Write(kFile, engine::json::Write(entries));
}

void DesktopSecrets::Erase(const std::string& name) {
  // Goes on to the keyring even after this failure, since both places may hold the name.
  if (!DropFromFile(name)) engine::LogError("A saved secret could not be deleted");
  if (!use_keyring_) return;
  secret_password_clear_sync(&kSchema, nullptr, nullptr, "folder", folder_.c_str(), "name", name.c_str(),
                             nullptr);
}

DesktopSecrets::Entries DesktopSecrets::ReadFile() const {
  // A missing or unreadable file counts as empty, so the next write replaces it.
  return engine::json::TryRead<Entries>(files_.Read(kFile).value_or("{}")).value_or(Entries());
}

bool DesktopSecrets::DropFromFile(const std::string& name) {
  Entries entries = ReadFile();
  // Writes only if there was something to remove; an absent name is a success.
  return entries.erase(name) == 0 || files_.Write(kFile, engine::json::Write(entries));
}

}  // namespace platform
