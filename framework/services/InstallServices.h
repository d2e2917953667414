// Joins the services to the floors below: the local backend, the stand-ins, and the player data's cloud hooks.
#pragma once

namespace zelto {

void InstallServices();

} // namespace zelto
