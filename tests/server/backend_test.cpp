/*
 * Gives each test a backend of its own and talks to it through libcurl. The constructor makes a
 * folder, starts a backend on it and opens an account. Requests run from Ask through Send to
 * SendText, with the account's access token added on the way. Restart replaces the backend but
 * keeps its folder and its time.
 */
#include "tests/server/backend_test.h"

#include <curl/curl.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace server {
namespace {

std::filesystem::path BuildFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path NewFolder() {
  // mkdtemp writes the final name over the X's, so it needs a buffer that it may change.
  std::string pattern = std::filesystem::temp_directory_path() / "velmora-server-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  return pattern;
}

std::size_t Collect(char* bytes, std::size_t /*one*/, std::size_t count, void* text) {
  // libcurl may hand over one answer in several pieces, hence the append. Returning anything but
  // `count` would abort the transfer.
  static_cast<std::string*>(text)->append(bytes, count);
  return count;
}

}  // namespace

std::filesystem::path ConfigFolder() { return BuildFolder() / "server-config"; }

std::filesystem::path ResourceFolder() { return BuildFolder() / "resources"; }

std::string ReadText(const std::filesystem::path& file) {
  // A file that cannot be opened gives an empty text here, and a caller that parses it as JSON
  // then gets the parser's exception.
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

Json EntryOf(const Json& list, const char* key, const Json& value) {
  for (const Json& entry : list) {
    if (entry.at(key) == value) return entry;
  }
  throw std::out_of_range("no entry with " + std::string(key) + " " + value.dump());
}

BackendTest::BackendTest() : folder(NewFolder()) {
  Restart();
  user = backend->CreateAccount();
}

BackendTest::~BackendTest() {
  // The backend works in this folder, so it has to be gone before the folder is.
  backend.reset();
  std::filesystem::remove_all(folder);
}

void BackendTest::Restart(bool test_mode, bool harness) {
  // Read first, because `emplace` destroys the old backend before it builds the new one.
  const std::int64_t now = backend ? backend->Now() : kSaturdayNoon;
  backend.emplace(Options{.data_dir = folder,
                          .config_dir = ConfigFolder(),
                          .test_mode = test_mode,
                          .harness = harness,
                          .seed = 7});
  backend->SetClock(now);
}

void BackendTest::Wait(std::chrono::seconds time) {
  backend->AdvanceClock(time);
  user.access = Ask("POST /api/jwt/refresh/", {{"refresh", user.refresh}}).at("access");
}

HttpAnswer BackendTest::SendText(const std::string& call, const std::string& body, const std::string& token) {
  const std::size_t blank = call.find(' ');
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
      curl_slist_append(curl_slist_append(nullptr, "Version: 1.0"),
                        ("Authorization: Bearer " + token).c_str()),
      curl_slist_free_all);
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  HttpAnswer answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, (backend->Address() + call.substr(blank + 1)).c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
  curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, call.substr(0, blank).c_str());
  // libcurl keeps only this pointer, so `body` has to live until the transfer ends. The custom
  // verb above lets even a GET carry a body.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.text);
  // Stays 0 when the transfer fails, which is how a test sees a lost answer.
  long status = 0;
  if (curl_easy_perform(curl.get()) == CURLE_OK)
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  answer.status = static_cast<int>(status);
  return answer;
}

HttpAnswer BackendTest::Send(const std::string& call, const Json& body) {
  return SendText(call, body.is_null() ? "" : body.dump(), user.access);
}

Json BackendTest::Ask(const std::string& call, const Json& body, int status) {
  const HttpAnswer answer = Send(call, body);
  EXPECT_EQ(answer.status, status) << call << ' ' << body << " gave " << answer.text;
  return answer.Body();
}

Json BackendTest::Win(Json report) {
  // Overwrites any scores in `report`: this match always ends 12 to 7.
  report.update({{"team_a", 12}, {"team_b", 7}});
  return Ask("PATCH /api/match/end/", report);
}

}  // namespace server
