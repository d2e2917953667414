// Joins the store, the shops and the purchase offers to the floors below.
#pragma once

namespace zelto {

void InstallStore();

} // namespace zelto
