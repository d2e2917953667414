// What every mode reports when a level starts, ends or is achieved.
#pragma once

namespace TrackingHandler {

int GameCountStartTracking();
int GameCountEndTracking();

void SendLevelStart();
void SendLevelEnd();
// To the offer partner, and every fifth level to attribution too.
void SendLevelAchieved(int level);

} // namespace TrackingHandler
