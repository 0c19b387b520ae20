#pragma once

#include "sdk/Sdk.h"

namespace sdk::inline ads {

/// The panel on a start screen that promotes the maker's other apps.
class IPromoPanel {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Whether it shows itself as soon as it has something to show.
    bool autoShow = false;
    bool autoClose = false;

protected:
    ~IPromoPanel() = default;
};

}  // namespace sdk::inline ads
