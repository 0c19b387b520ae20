/*
 * Lays pages out in a row and slides them all together, by arrow or by finger. For each page in
 * use, the target x is its distance in pages from the current one times boardWidth, so the current
 * page belongs at 0. A turn shifts the index and the targets together and starts tweens; Tick
 * notices when these have ended, hides the neighbours and raises OnRotateEnd. A drag moves the
 * pages directly, and its release either starts a turn or slides them back.
 */
#include "game/ui/scrolling/UIBoardCarousel.h"

#include <algorithm>

#include "game/frame/audio/SoundController.h"

namespace game::inline ui {

namespace {

/// How far a page must be dragged to turn.
constexpr float TURN_DISTANCE = 100;
constexpr float SHORTEST_TURN_TIME = 0.1f;

}  // namespace

void UIBoardCarousel::Describe(Fields& fields) {
    fields.Required("boards", boards);
    fields.Required("boardWidth", boardWidth);
    fields.Required("leftArrow", leftArrow);
    fields.Required("rightArrow", rightArrow);
}

void UIBoardCarousel::OnCreated() {
    Listen(leftArrow->OnClick, [this] { ClickLeft(); });
    Listen(rightArrow->OnClick, [this] { ClickRight(); });
    InitCarousel(false, static_cast<int>(boards.size()));
}

void UIBoardCarousel::Tick() {
    if (!wasRotating || IsRotating()) return;
    wasRotating = false;
    ShowOnlyCurrent();
    OnRotateEnd.Raise();
}

void UIBoardCarousel::SetBoardCount(int count) {
    InitCarousel(true, count);
    leftArrow->Owner().SetActive(CanScroll());
    rightArrow->Owner().SetActive(CanScroll());
}

void UIBoardCarousel::InitCarousel(bool force, int count) {
    // Without force only the first call counts, so a count given to SetBoardCount before OnCreated
    // is kept.
    if (std::exchange(isInitialized, true) && !force) return;
    enabledBoardsCount = Clamp(count, 0, static_cast<int>(boards.size()));
    currentIndex = 0;
    touchOffsets.clear();
    for (int i = 0; const auto& board : boards) {
        board->SetTarget(boardWidth * static_cast<float>(i++));
        board->ChangePosition({board->TargetX(), 0});
    }
    ShowArrows(0);
    for (const auto& board : BoardsInUse()) board->Owner().SetActive(true);
    ShowOnlyCurrent();
}

void UIBoardCarousel::ClickLeft() {
    SoundController::PlaySound(Sounds::ButtonClick);
    Rotate(+1, DEFAULT_ROTATION_TIME);
}

void UIBoardCarousel::ClickRight() {
    SoundController::PlaySound(Sounds::ButtonClick);
    Rotate(-1, DEFAULT_ROTATION_TIME);
}

void UIBoardCarousel::Rotate(int direction, float time) {
    // Direction is how the pages move, so the index goes the other way: +1 slides them right and
    // needs a page at currentIndex - 1.
    if (!CanScroll() || !HasPage(currentIndex - direction)) return;
    currentIndex -= direction;
    ShowArrows(AnimatableButton::SHOW_TIME);
    wasRotating = true;
    BeginMoving();
    // Counts from the target and not from the present position, so a turn begun in the middle of
    // another still ends exactly in place.
    for (const auto& board : BoardsInUse())
        board->MoveTo(board->TargetX() + boardWidth * static_cast<float>(direction), time);
}

bool UIBoardCarousel::IsRotating() const {
    return std::ranges::any_of(BoardsInUse(), [](const auto& board) { return board->IsTweening(); });
}

void UIBoardCarousel::OnBeginDrag(const PointerEvent& event) {
    if (!CanScroll()) return;
    // A turn that the finger interrupts must not end, and hide the neighbours, in the middle of the drag.
    wasRotating = false;
    touchOffsets.clear();
    for (const auto& board : BoardsInUse()) {
        board->CancelTween();
        // Keeps each page at its distance from the finger, so nothing jumps. With the finger at
        // 300 and the page at 0 the offset is 300; moving to 180 puts the page at -120.
        touchOffsets.push_back(FingerX(event) - board->Position().x);
    }
    BeginMoving();
}

void UIBoardCarousel::OnDrag(const PointerEvent& event) {
    for (size_t i = 0; i < touchOffsets.size(); ++i) boards[i]->PlaceAt(FingerX(event) - touchOffsets[i]);
}

void UIBoardCarousel::OnEndDrag(const PointerEvent&) {
    if (touchOffsets.empty()) return;
    touchOffsets.clear();

    const float offset = boards[currentIndex]->Position().x;
    const int direction = offset > 0 ? +1 : -1;
    if (std::abs(offset) >= TURN_DISTANCE && HasPage(currentIndex - direction)) {
        // The further the page was dragged, the shorter the rest of the turn. With a width of 800,
        // a drag of 200 leaves a share of 0.5 and takes 0.45 seconds; from 400 on it takes 0.1.
        const float shareLeft = Clamp01(1 - std::abs(offset) / (boardWidth / 2));
        return Rotate(direction, shareLeft * DEFAULT_ROTATION_TIME + SHORTEST_TURN_TIME);
    }
    // The drag counts as ended before the page has slid back. As wasRotating is false, Tick does
    // not raise the event again afterwards.
    OnRotateEnd.Raise();
    ShowOnlyCurrent();
    if (offset == 0) return;
    for (const auto& board : BoardsInUse()) board->MoveTo(board->TargetX(), DEFAULT_ROTATION_TIME);
}

float UIBoardCarousel::FingerX(const PointerEvent& event) const {
    // Measured in the space of the first board's parent, so there must be at least one board, and
    // all should share that parent.
    return boards.front()->Owner().Parent()->ToLocal({event.position, 0}).x;
}

void UIBoardCarousel::ShowArrows(float time) {
    HasPage(currentIndex - 1) ? leftArrow->Show(time) : leftArrow->Hide(time);
    HasPage(currentIndex + 1) ? rightArrow->Show(time) : rightArrow->Hide(time);
}

void UIBoardCarousel::BeginMoving() {
    for (const auto& board : BoardsInUse()) board->Owner().SetActive(true);
    OnRotateStart.Raise();
}

void UIBoardCarousel::ShowOnlyCurrent() {
    for (int i = 0; const auto& board : boards) board->Owner().SetActive(i++ == currentIndex);
}

}  // namespace game::inline ui
