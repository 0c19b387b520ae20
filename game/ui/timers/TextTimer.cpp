/*
 * Writes the time left of the base timer into a world text, a canvas label or both. Each override
 * runs the base step first and then refreshes or blanks the text, so what is written reflects the
 * new state. While running, the text is renewed only about once every 0.9 s, not in each frame.
 */
#include "game/ui/timers/TextTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ui/timers/Timer.h"

namespace game::inline ui {

void TextTimer::Describe(Fields& fields) {
    GenericTimer::Describe(fields);
    fields.Optional("textWorldSpace", textWorldSpace);
    fields.Optional("textCanvasSpace", textCanvasSpace);
    fields.Optional("textSymbolSize", textSymbolSize);
    fields.Optional("singleMinuteFormat", singleMinuteFormat);
}

void TextTimer::Begin() {
    GenericTimer::Begin();
    UpdateText();
}

void TextTimer::Reset(bool startOver) {
    GenericTimer::Reset(startOver);
    // Stays blank even when starting over, until Begin or the next refresh in UpdateCurrentTime.
    Write("");
}

void TextTimer::End() {
    GenericTimer::End();
    Write("");
}

void TextTimer::UpdateCurrentTime() {
    constexpr float UPDATE_INTERVAL = 0.9f;
    GenericTimer::UpdateCurrentTime();
    updateTime += Time::Delta();
    if (updateTime < UPDATE_INTERVAL) return;
    updateTime = 0;
    UpdateText();
}

void TextTimer::UpdateText() {
    constexpr int SECONDS_PER_DAY = 24 * 3600;
    constexpr double LONGEST_SPAN = TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::max()).TotalSeconds();
    if (CurrentTime() > LONGEST_SPAN) return Log::Error("that not good. go fix");

    // Whole days are dropped: 90000 s left becomes 3600, shown as "01:00:00".
    const int left = TimeLeftSeconds() % SECONDS_PER_DAY;
    const std::string time =
        singleMinuteFormat && left < 3600 ? fmt::format("{}:{:02}", left / 60, left % 60) : Timer::FormatTime(left);
    Write(fmt::format("<mspace=mspace={}em>{}</mspace>", textSymbolSize, time));
}

void TextTimer::Write(const std::string& text) {
    if (textWorldSpace) textWorldSpace->text = text;
    if (textCanvasSpace) textCanvasSpace->SetText(text);
}

}  // namespace game::inline ui
