/// Takes a launched game from the home screen into a match, as the pre-match popup's start button does.
#pragma once

#include "tools/drive/driver.h"

namespace drive {

/// Finds an opponent, loads the match scene and waits until both sides stand on court.
void StartMatchFromHome(Driver& driver);
/// The same, against a copy of the user's own team, with the computer's level held where it starts.
void StartEvenMatchFromHome(Driver& driver);
/// Starts the lesson that the account's wins lead to, as a newcomer does: the coach's greeting is put aside
/// and his mask followed, or else the match is looked for as the Play button does.
void StartLessonFromHome(Driver& driver);
/// From the home screen into a match and past its line-ups; then the user's side wins the set at once and the
/// match ends as its controller ends it, opening the match-end screen.
void WinASetFromHome(Driver& driver);
/// Runs until the user's side is about to serve and the action button shows.
void AwaitUserServe(Driver& driver, float most_seconds = 60);

}  // namespace drive
