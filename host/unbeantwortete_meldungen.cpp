#include "host/unbeantwortete_meldungen.h"

#include <cstddef>
#include <utility>

namespace kelf {

namespace {

constexpr std::size_t kHoechstens = 100;

struct Stand {
    std::size_t vorgemerkt = 0;  // queued answers after the last box or answer
    std::vector<std::string> texte;
};

Stand& Zustand() {
    static Stand s;
    return s;
}

}  // namespace

void MeldungGezeigt(const ui::MessageRecord& meldung) {
    Stand& s = Zustand();
    const std::size_t offen = ui::MessageService::instance().pendingAnswers();
    const bool beantwortet = offen < s.vorgemerkt;
    s.vorgemerkt = offen;
    // A hint ("Hinweis") tells what to do next and refuses nothing.
    if (!beantwortet && meldung.buttons == ui::MsgButtons::Ok && meldung.icon != ui::MsgIcon::Information &&
        s.texte.size() < kHoechstens)
        s.texte.push_back(meldung.text);
}

void AntwortVorgemerkt() {
    Zustand().vorgemerkt = ui::MessageService::instance().pendingAnswers();
}

std::vector<std::string> UnbeantworteteMeldungen() {
    return std::exchange(Zustand().texte, {});
}

}  // namespace kelf
