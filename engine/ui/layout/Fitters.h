#pragma once

#include <boost/describe/enum.hpp>

#include "engine/ui/layout/Layout.h"

namespace engine::inline ui {

/// Gives its object the size that the layout group, label or image beside it prefers. It grows from its pivot.
class ContentSizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void FitSelf(Axis axis) override;

    bool width = false, height = false;
};

enum class AspectMode { FitInParent, CoverParent, HeightFromWidth, WidthFromHeight };
BOOST_DESCRIBE_ENUM(AspectMode, FitInParent, CoverParent, HeightFromWidth, WidthFromHeight)

/// Keeps its object's rectangle in proportion.
class AspectFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void FitSelf(Axis axis) override;

    AspectMode mode = AspectMode::FitInParent;
    /// Width over height.
    float aspect = 1;
};

}  // namespace engine::inline ui
