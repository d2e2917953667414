// What the local store has on its shelves, and at what price.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Record.h"
#include "engine/render/Sprite.h"

namespace platform {

struct Listing {
    // "$0.99"
    std::string PriceText() const;
    void Describe(Fields& f);

    std::string id;
    std::string title; // a term
    Sprite icon;
    double price = 0; // US dollars
};

class LocalCatalogue : public Record {
public:
    static LocalCatalogue& Ins();

    const Listing* Find(std::string_view productId) const;
    void Describe(Fields& f) override;

    std::vector<Listing> listings;
};

} // namespace platform
