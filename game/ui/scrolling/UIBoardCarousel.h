#pragma once

#include <span>
#include <vector>

#include "game/ui/scrolling/UIBoard.h"

namespace game::inline ui {

/// A row of pages that arrows or a drag turn. At rest only the page shown is active.
class UIBoardCarousel final : public Component, public IDragHandler {
public:
    static constexpr float DEFAULT_ROTATION_TIME = 0.7f;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Uses the first `count` boards, and goes to the first.
    void SetBoardCount(int count);
    void InitCarousel(bool force, int count);

    void ClickLeft();
    void ClickRight();
    /// +1 shows the previous page and -1 the next.
    void Rotate(int direction, float time);

    bool IsRotating() const;
    int CurrentIndex() const { return currentIndex; }

    Event<> OnRotateStart, OnRotateEnd;

private:
    std::span<const Handle<UIBoard>> BoardsInUse() const { return std::span(boards).first(enabledBoardsCount); }
    bool CanScroll() const { return enabledBoardsCount > 1; }
    bool HasPage(int index) const { return index >= 0 && index < enabledBoardsCount; }
    float FingerX(const PointerEvent& event) const;
    void ShowArrows(float time);
    void BeginMoving();
    void ShowOnlyCurrent();

    std::vector<Handle<UIBoard>> boards;
    float boardWidth = 0;
    Handle<UIBoardArrow> leftArrow, rightArrow;

    bool isInitialized = false;
    int enabledBoardsCount = 0;
    int currentIndex = 0;
    bool wasRotating = false;
    /// From each page in use to the finger; empty unless dragging.
    std::vector<float> touchOffsets;
};

}  // namespace game::inline ui
