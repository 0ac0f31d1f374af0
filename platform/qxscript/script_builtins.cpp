// The built-in functions of the document script language. None of them
// reaches outside the session: no files, processes, network or objects.
//
//   Numbers: Abs Sgn Int Fix Round Sqr Exp Log Sin Cos Tan Atn (radians)
//   Conversions: CDbl CInt CLng CStr CBool
//   Text: Len Left Right Mid InStr Replace LCase UCase Trim LTrim RTrim Space Chr Asc
//   Tests: IsNumeric IsEmpty

#include <cmath>
#include <string>
#include <vector>

#include "platform/qxscript/script_error.h"
#include "platform/qxscript/script_lexer.h"
#include "platform/qxscript/script_machine.h"

namespace qxscript {

namespace {

// Bundles one call's arguments with its name and position so that the checks below can raise
// errors that point at the call. It holds references, so it must not outlive the call it was built
// for.
struct Args {
    const std::vector<ScriptValue>& v;
    const std::string& name;
    int line, col;

    // Has to run before Num, Str or Whole, which index v without a bounds check of their own.
    void Count(std::size_t lo, std::size_t hi) const {
        if (v.size() < lo || v.size() > hi)
            throw ScriptError{"wrong number of arguments for '" + name + "'", line, col};
    }
    double Num(std::size_t i) const { return ToNumber(v[i], line, col); }
    std::string Str(std::size_t i) const { return ToText(v[i]); }
    [[noreturn]] void Invalid() const { throw ScriptError{"invalid argument for '" + name + "'", line, col}; }
    // A count or position: whole and within the text sizes a document can hold.
    long Whole(std::size_t i) const {
        // Rounds half to even, so 2.5 counts as 2 and 3.5 as 4. The range is tested while the
        // value is still a double, because casting one that does not fit is undefined.
        double d = std::nearbyint(Num(i));
        if (d < -2147483648.0 || d > 2147483647.0) Invalid();
        return static_cast<long>(d);
    }
};

// Turns an infinite or NaN result into a script error, so that Exp(1000) fails instead of putting
// infinity into a variable.
ScriptValue Num(double d, const Args& a) {
    if (!std::isfinite(d)) a.Invalid();
    return ScriptValue::Number(d);
}

// Strips spaces only, tabs stay. For a text of nothing but spaces the search gives npos, and
// erase(0, npos) then empties it.
std::string TrimLeft(std::string s) {
    return s.erase(0, s.find_first_not_of(' '));
}
std::string TrimRight(std::string s) {
    std::size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.erase(e + 1);
}

}  // namespace

// Expects f already in lower case. False means the name is no built-in and leaves out untouched,
// so the caller can try something else; a known name with bad arguments throws instead.
bool CallBuiltin(const std::string& f, const std::vector<ScriptValue>& v, int line, int col,
                 ScriptValue& out) {
    const Args a{v, f, line, col};
    // Shared path for functions of one number: count, convert, compute, check for a finite result.
    // The lambdas passed in capture nothing, which lets them convert to a plain function pointer.
    auto one = [&](double (*fn)(double)) {
        a.Count(1, 1);
        out = Num(fn(a.Num(0)), a);
        return true;
    };
    if (f == "abs") return one([](double x) { return std::fabs(x); });
    if (f == "sgn") return one([](double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); });
    // Int goes down and Fix goes towards zero: Int(-2.5) is -3, Fix(-2.5) is -2.
    if (f == "int") return one([](double x) { return std::floor(x); });
    if (f == "fix") return one([](double x) { return std::trunc(x); });
    if (f == "exp") return one([](double x) { return std::exp(x); });
    if (f == "sin") return one([](double x) { return std::sin(x); });
    if (f == "cos") return one([](double x) { return std::cos(x); });
    if (f == "tan") return one([](double x) { return std::tan(x); });
    if (f == "atn") return one([](double x) { return std::atan(x); });
    if (f == "cdbl") return one([](double x) { return x; });
    if (f == "sqr") {
        a.Count(1, 1);
        if (a.Num(0) < 0) a.Invalid();
        out = Num(std::sqrt(a.Num(0)), a);
        return true;
    }
    if (f == "log") {
        a.Count(1, 1);
        // Zero is refused as well as negatives, since its logarithm is minus infinity.
        if (a.Num(0) <= 0) a.Invalid();
        out = Num(std::log(a.Num(0)), a);
        return true;
    }
    if (f == "round") {
        // Half to even, as the language rounds.
        a.Count(1, 2);
        long n = v.size() > 1 ? a.Whole(1) : 0;
        if (n < 0 || n > 15) a.Invalid();
        // Scales, rounds and scales back: Round(0.125, 2) becomes 12.5, then 12, then 0.12.
        double scale = std::pow(10.0, static_cast<double>(n));
        out = Num(std::nearbyint(a.Num(0) * scale) / scale, a);
        return true;
    }
    if (f == "cint" || f == "clng") {
        a.Count(1, 1);
        double d = std::nearbyint(a.Num(0));
        double lim = f == "cint" ? 32767.0 : 2147483647.0;
        // The lower limit reaches one further than the upper, as in two's complement: CInt accepts
        // -32768 but not 32768. Rounding comes first, so 32767.4 still fits.
        if (d > lim || d < -lim - 1) throw ScriptError{"overflow", line, col};
        out = ScriptValue::Number(d);
        return true;
    }
    if (f == "cstr") {
        a.Count(1, 1);
        out = ScriptValue::Text(a.Str(0));
        return true;
    }
    if (f == "cbool") {
        a.Count(1, 1);
        // Goes to ToBool directly and not through Num, so that the texts "true" and "false" are
        // accepted too.
        out = ScriptValue::Bool(ToBool(v[0], line, col));
        return true;
    }
    if (f == "len") {
        a.Count(1, 1);
        // Counts bytes, so a character stored in several bytes counts several times.
        out = ScriptValue::Number(static_cast<double>(a.Str(0).size()));
        return true;
    }
    if (f == "left" || f == "right") {
        a.Count(2, 2);
        std::string s = a.Str(0);
        long n = a.Whole(1);
        if (n < 0) a.Invalid();
        // Clamping keeps s.size() - k from wrapping below zero: Right("abc", 5) takes k = 3 and
        // returns the whole text.
        std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n), s.size());
        out = ScriptValue::Text(f == "left" ? s.substr(0, k) : s.substr(s.size() - k));
        return true;
    }
    if (f == "mid") {
        a.Count(2, 3);
        std::string s = a.Str(0);
        long start = a.Whole(1);
        // Without a length the whole text size is used, which substr cuts at the end of the text.
        // Mid("hello", 2, 3) starts at index 1 and gives "ell".
        long n = v.size() > 2 ? a.Whole(2) : static_cast<long>(s.size());
        if (start < 1 || n < 0) a.Invalid();
        std::size_t from = static_cast<std::size_t>(start - 1);
        // A start past the end gives an empty text; substr would throw std::out_of_range for a
        // position beyond the size.
        out =
            ScriptValue::Text(from >= s.size() ? std::string() : s.substr(from, static_cast<std::size_t>(n)));
        return true;
    }
    if (f == "instr") {
        // InStr([start,] text, part): 1-based position, 0 when absent.
        a.Count(2, 3);
        // The optional start comes first, so with three arguments the two texts move up by one.
        // InStr(3, "banana", "an") searches from index 2, finds index 3 and returns 4.
        std::size_t k = v.size() == 3 ? 1 : 0;
        long start = v.size() == 3 ? a.Whole(0) : 1;
        if (start < 1) a.Invalid();
        std::string s = a.Str(k), part = a.Str(k + 1);
        std::size_t from = static_cast<std::size_t>(start - 1);
        std::size_t p = from > s.size() ? std::string::npos : s.find(part, from);
        out = ScriptValue::Number(p == std::string::npos ? 0.0 : static_cast<double>(p + 1));
        return true;
    }
    if (f == "replace") {
        a.Count(3, 3);
        std::string s = a.Str(0), what = a.Str(1), with = a.Str(2);
        // An empty search text leaves s unchanged. It would match at p without moving p forward,
        // and the loop would not end.
        if (!what.empty()) {
            std::string r;
            std::size_t p = 0, q;
            while ((q = s.find(what, p)) != std::string::npos) {
                // Tested before the piece is appended, so a growing result is stopped before the
                // memory is taken.
                CheckTextLength(r.size() + (q - p) + with.size(), line, col);
                r.append(s, p, q - p).append(with);
                // Continues behind the match in the source, so inserted text is not searched
                // again: Replace("aaa", "aa", "a") gives "aa".
                p = q + what.size();
            }
            s = r.append(s, p, std::string::npos);
        }
        out = ScriptValue::Text(std::move(s));
        return true;
    }
    if (f == "lcase" || f == "ucase") {
        a.Count(1, 1);
        std::string s = a.Str(0);
        // Changes ASCII letters only; other bytes, accented letters among them, pass through.
        for (char& c : s) {
            if (f == "lcase" && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (f == "ucase" && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        out = ScriptValue::Text(std::move(s));
        return true;
    }
    if (f == "trim" || f == "ltrim" || f == "rtrim") {
        a.Count(1, 1);
        std::string s = a.Str(0);
        if (f != "rtrim") s = TrimLeft(s);
        if (f != "ltrim") s = TrimRight(s);
        out = ScriptValue::Text(std::move(s));
        return true;
    }
    if (f == "space") {
        a.Count(1, 1);
        long n = a.Whole(0);
        // The bound is applied before the string is built, so a huge count costs no memory.
        if (n < 0 || n > 65536) a.Invalid();
        out = ScriptValue::Text(std::string(static_cast<std::size_t>(n), ' '));
        return true;
    }
    if (f == "chr") {
        a.Count(1, 1);
        long n = a.Whole(0);
        if (n < 0 || n > 255) a.Invalid();
        out = ScriptValue::Text(std::string(1, static_cast<char>(n)));
        return true;
    }
    if (f == "asc") {
        a.Count(1, 1);
        std::string s = a.Str(0);
        if (s.empty()) a.Invalid();
        // The unsigned cast keeps bytes above 127 in 128 to 255 instead of negative, which matches
        // the range Chr takes.
        out = ScriptValue::Number(static_cast<unsigned char>(s[0]));
        return true;
    }
    if (f == "isnumeric") {
        a.Count(1, 1);
        double d = 0;
        // Tells whether a conversion to a number would succeed, without raising the error that
        // ToNumber gives for other texts. The parsed value in d is not used.
        bool r = v[0].kind == ScriptValue::Kind::Number || v[0].kind == ScriptValue::Kind::Empty ||
                 v[0].kind == ScriptValue::Kind::Bool ||
                 (v[0].kind == ScriptValue::Kind::Text && ParseNumber(v[0].text, d));
        out = ScriptValue::Bool(r);
        return true;
    }
    if (f == "isempty") {
        a.Count(1, 1);
        out = ScriptValue::Bool(v[0].kind == ScriptValue::Kind::Empty);
        return true;
    }
    return false;
}

}  // namespace qxscript
