/*
 * Checks the text helpers used at startup, which turn a failed login into a report, a user name
 * into a support mail link and a version string into a number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/startup/startup_links.h"
#include "shell/startup/update_popup_ui.h"

namespace {
using testing::HasSubstr;
using testing::Not;

TEST(GuestLoginReport, MasksThePasswordAndTheTokensWhereverTheyStand) {
  // One token stands at the top level and one inside "detail", so masking has to reach nested
  // objects, while the user name stays readable.
  const std::string report = screens::FailedGuestLoginReport(
      core::StatusCode{409},
      R"({"username":"guest_17","password":"hunter22","access":"eyJ.a","detail":{"refresh_token":"eyJ.r"}})");
  EXPECT_THAT(report, HasSubstr("HTTP_409_Conflict-"));
  EXPECT_THAT(report, HasSubstr("guest_17"));
  for (const char* secret : {"hunter22", "eyJ.a", "eyJ.r"}) EXPECT_THAT(report, Not(HasSubstr(secret)));
  // With no answer the status is written as 0 and nothing follows the dash.
  EXPECT_EQ(screens::FailedGuestLoginReport(core::kNoAnswer, ""), "0-");
}

TEST(SupportMail, EncodesTheSubjectAndTheBody) {
  const std::string link = screens::SupportMailLink("help@velmora.ir", "ali&body=x?cc=y");
  EXPECT_THAT(link,
              testing::StartsWith("mailto:help@velmora.ir?subject=Support%20Velmora%20Username%3A%20ali%26"
                                  "body%3Dx%3Fcc%3Dy&body=%D9%BE"));
  // First and last match are the same, so the "&body=" typed into the user name did not add a
  // second body.
  EXPECT_EQ(link.find("&body=", 0), link.rfind("&body="));
}

TEST(VersionText, ReadsAsADecimalNumber) {
  EXPECT_EQ(screens::ReadVersion("1.25"), 1.25f);
  // Kept as the server compares them: 1.10 is below 1.9.
  EXPECT_LT(*screens::ReadVersion("1.10"), *screens::ReadVersion("1.9"));
  for (const char* unreadable : {"", "1.2.3", "1,2", "beta"})
    EXPECT_EQ(screens::ReadVersion(unreadable), std::nullopt);
}

}  // namespace
