#include "chapters/system/hintergrund_datei.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

#include "chapters/system/system_text.h"

namespace kelf::system {

namespace {

constexpr const char* kKlasse = "CKelfDlgSystem";
constexpr std::size_t kEckeBytes = 12;
// Larger exchange files are refused before they are read into memory.
constexpr std::uintmax_t kGroessteDatei = 512u * 1024u * 1024u;

class Leser {
public:
    explicit Leser(const std::vector<unsigned char>& d) : d_(d) {}
    std::size_t Rest() const { return d_.size() - pos_; }

    template <class T>
    bool Lies(T& wert) {
        if (Rest() < sizeof(T)) return false;
        std::uint64_t roh = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            roh |= static_cast<std::uint64_t>(d_[pos_ + i]) << (8 * i);
        pos_ += sizeof(T);
        if constexpr (std::is_same_v<T, float>) {
            wert = std::bit_cast<float>(static_cast<std::uint32_t>(roh));
        } else {
            using U = std::make_unsigned_t<T>;
            wert = static_cast<T>(static_cast<U>(roh));
        }
        return true;
    }

private:
    const std::vector<unsigned char>& d_;
    std::size_t pos_ = 0;
};

template <class T>
void Schreibe(std::vector<unsigned char>& aus, T wert) {
    std::uint64_t roh = 0;
    if constexpr (std::is_same_v<T, float>)
        roh = std::bit_cast<std::uint32_t>(wert);
    else
        roh = static_cast<std::make_unsigned_t<T>>(wert);
    for (std::size_t i = 0; i < sizeof(T); ++i) aus.push_back(static_cast<unsigned char>(roh >> (8 * i)));
}

}  // namespace

bool LiesHintergrund(const std::vector<unsigned char>& daten, Hintergrund& aus, std::string& fehler) {
    Hintergrund z;
    Leser in(daten);
    const auto kaputt = [&fehler] {
        fehler = Tr(kKlasse, "Die Austauschdatei der Zeichnung ist unvollständig oder beschädigt.");
        return false;
    };
    for (;;) {
        std::int32_t art = 0;
        if (!in.Lies(art)) return kaputt();
        if (art < 1) break;
        if (art > 3) return kaputt();
        std::int32_t anzahl = art == 1 ? 3 : 4;
        bool geschlossen = true;
        if (art == 3) {
            std::int16_t zu = 0;
            if (!in.Lies(anzahl) || !in.Lies(zu)) return kaputt();
            geschlossen = zu != 0;
        }
        std::int32_t farbe = 0;
        if (!in.Lies(farbe)) return kaputt();
        if (anzahl < 1) continue;
        if (static_cast<std::uint64_t>(anzahl) > in.Rest() / kEckeBytes) return kaputt();
        const std::size_t erste = z.punkte.size();
        for (std::int32_t i = 0; i < anzahl; ++i) {
            float x = 0, y = 0, zk = 0;
            in.Lies(x), in.Lies(y), in.Lies(zk);
            z.punkte.push_back({static_cast<double>(x), static_cast<double>(y), farbe});
            if (i > 0) z.linien.push_back({z.punkte.size() - 2, z.punkte.size() - 1, farbe});
        }
        if (geschlossen) z.linien.push_back({z.punkte.size() - 1, erste, farbe});
    }
    aus = std::move(z);
    return true;
}

bool LiesHintergrundDatei(const std::filesystem::path& pfad, Hintergrund& aus, std::string& fehler) {
    std::error_code ec;
    const std::uintmax_t groesse = std::filesystem::file_size(pfad, ec);
    std::ifstream datei(pfad, std::ios::binary);
    if (ec || !datei) {
        fehler = Tr(kKlasse, "Die Austauschdatei der Zeichnung kann nicht gelesen werden.");
        return false;
    }
    if (groesse > kGroessteDatei) {
        fehler = Tr(kKlasse, "Die Austauschdatei der Zeichnung ist zu groß.");
        return false;
    }
    const std::vector<unsigned char> daten((std::istreambuf_iterator<char>(datei)),
                                           std::istreambuf_iterator<char>());
    return LiesHintergrund(daten, aus, fehler);
}

std::vector<unsigned char> SchreibeHintergrund(const std::vector<HintergrundSatz>& saetze) {
    std::vector<unsigned char> aus;
    for (const HintergrundSatz& s : saetze) {
        Schreibe<std::int32_t>(aus, s.art);
        if (s.art == 3) {
            Schreibe<std::int32_t>(aus, static_cast<std::int32_t>(s.ecken.size()));
            Schreibe<std::int16_t>(aus, s.geschlossen ? 1 : 0);
        }
        Schreibe<std::int32_t>(aus, s.farbe);
        for (const auto& e : s.ecken)
            for (const float k : e) Schreibe<float>(aus, k);
    }
    Schreibe<std::int32_t>(aus, 0);
    return aus;
}

}  // namespace kelf::system
