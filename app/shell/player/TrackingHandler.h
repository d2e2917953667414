// What every mode reports when a level starts, ends or is achieved.
#pragma once

namespace TrackingHandler {

int GameCountStartTracking();
int GameCountEndTracking();

void SendLevelStart();
void SendLevelEnd();
// To the offer partner, and every fifth level to attribution too; and the win counts, as `RecordWin` says.
void SendLevelAchieved(int level);
// A won level of any game, or a deal played to its end: the season pass's experience and the career's wins.
void RecordWin();

} // namespace TrackingHandler
