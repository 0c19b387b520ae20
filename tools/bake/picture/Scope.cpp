/*
 * Looks up variables through nested scopes and replaces the braces in a text with values.
 * Substitute first tries what is inside the braces as a variable name, and hands it to a
 * Calculator only if no scope holds that name. The Calculator reads its expression once, from left
 * to right, and its methods share one view of what is left to read. Names within the arithmetic go
 * back to the scope for their values.
 */
#include "tools/bake/picture/Scope.h"

#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace tools::inline bake {
namespace {

/// The same number in 0..1 for the same seed.
double Scatter(double seed) {
    // Seeds count to three decimals: 1.2341 and 1.2344 both become 1234 and give the same number.
    // Without the added constant, a seed of 0 would stay 0 through the steps below.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>(bits >> 11) / (1ull << 53);
}

class Calculator {
public:
    Calculator(std::string_view expression, const Scope& scope) : whole(expression), rest(expression), scope(scope) {}

    double Result() {
        const double result = Sum();
        // Text left over, as in "2 3", is an error, and so is an infinity or NaN left by a
        // division by zero.
        if (!Trimmed(rest).empty() || !std::isfinite(result)) Fail();
        return result;
    }

private:
    [[noreturn]] void Fail() const { throw std::runtime_error(fmt::format("cannot work out {{{}}}", whole)); }

    bool Take(char sign) {
        rest = Trimmed(rest);
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Works from the left: 10-4-3 goes 10, 6, 3. Product reads each operand whole, so * / and %
    // bind tighter than + and -.
    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    // The % keeps the sign of its left side, so -7 % 3 is -1.
    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) return Closed(Sum());
        if (const auto number = TakeNumber(rest)) return *number;

        std::size_t length = 0;
        // A hyphen ends a name here: {line-width} can name a variable, but {line-width*2} takes
        // width*2 from line.
        while (length < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '_'))
            ++length;
        if (length == 0) Fail();
        const std::string_view name = rest.substr(0, length);
        rest.remove_prefix(length);
        if (Take('(')) return Closed(Function(name, Sum()));
        if (const auto number = ToNumber(scope.ValueOf(name))) return *number;
        Fail();
    }

    double Function(std::string_view name, double first) {
        if (name == "sin") return std::sin(glm::radians(first));
        if (name == "cos") return std::cos(glm::radians(first));
        if (name == "abs") return std::abs(first);
        if (name == "sqrt") return std::sqrt(first);
        if (name == "floor") return std::floor(first);
        if (name == "random") return Scatter(first);
        // The first Sum stopped at the comma. Without one, control falls through to Fail, and
        // Closed refuses a third argument.
        if (name == "min" && Take(',')) return std::min(first, Sum());
        if (name == "max" && Take(',')) return std::max(first, Sum());
        Fail();
    }

    double Closed(double value) {
        if (!Take(')')) Fail();
        return value;
    }

    std::string_view whole, rest;
    const Scope& scope;
};

}  // namespace

const Scope* Scope::Holder(std::string_view name) const {
    if (variables.contains(name)) return this;
    return outer ? outer->Holder(name) : nullptr;
}

const std::string& Scope::ValueOf(std::string_view name) const {
    if (const Scope* holder = Holder(name)) return holder->variables.find(name)->second;
    throw std::runtime_error(fmt::format("there is no variable \"{}\"", name));
}

bool Scope::HasSetting(std::string_view name) const {
    // Only the nearest holder counts, so an argument hides a setting of the same name further out.
    const Scope* holder = Holder(name);
    return holder && !holder->holdsArguments;
}

// Values go in as they are and are not searched for braces again. Arithmetic is rounded to four
// decimals, so {1/3} becomes 0.3333.
std::string Scope::Substitute(std::string_view text) const {
    std::string result;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error(fmt::format("no closing brace in \"{}\"", text));
        const std::string_view inside = Trimmed(text.substr(open + 1, close - open - 1));
        result += text.substr(0, open);
        if (Holder(inside)) {
            result += ValueOf(inside);
        } else {
            // Adding zero turns -0 into 0, which a condition reads as false.
            result += fmt::format("{}", std::round(Calculator(inside, *this).Result() * 1e4) / 1e4 + 0.0);
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace tools::inline bake
