// Entry of the section core: stbm3d with its four modes.
#include "design/section/stb3d.h"

#include <cmath>

namespace design {

// Runs one evaluation of the section: it checks the arguments, clears the previous run's results,
// settles the reference point and then branches by mode. Mode 1 goes from strains to forces, mode
// 2 from forces to strains, mode 3 to the resistance, and mode 4 picks trial reinforcement and
// iterates its ratio. Modes above 0 need materials and partial sections entered beforehand. A call
// rejected by the opening checks leaves the earlier results untouched.
int CSTB3D::stbm3d(int modus, std::span<const int> parameter, std::span<const double> last) {
    if (parameter.size() < 4 || last.size() < 7) return STB_UNGUELTIGE_EINGABE;
    if (modus == 0 || modus > 4) return STB_UNGUELTIGE_EINGABE;
    if (modus == 1 && parameter[0] != 1 && parameter[0] != 2) return STB_UNGUELTIGE_ART;
    if (modus > 0 && (m_nqgr == 0 || m_nmat == 0)) return STB_UNGUELTIGE_EINGABE;

    m_erg.fill(0.0);
    for (int i = 0; i < m_tqBelegt; ++i) m_tq[static_cast<std::size_t>(i)].bemgr = 0;
    m_eps2b = 1e9;
    for (int i = 0; i < 6; ++i) m_last[i] = last[static_cast<std::size_t>(i)];
    // The value left from before the call decides what the reference point is taken from (1
    // concrete only, 0 full section); 3 or more keeps the present point. Zeroing it afterwards
    // makes the run itself use the full section.
    if (m_auswertung < 3) Bezugspunkt();
    m_auswertung = 0;
    m_betongrad = parameter[3];
    if (modus < 0) return STB_OK;

    const double* l = last.data();
    switch (modus) {
        case 1: {
            const int art = parameter[0];
            m_eps2b = 1e9;
            m_eps1b = l[1];
            m_eps2s = l[2];
            if (art == 1) m_eps2b = l[2];
            SchreibeEingabe(1, art, l);
            double N, My, Mz;
            // 99 lies outside 0 ... 33, so the entered strain plane is not rescaled to the
            // ultimate-strain domain.
            spareq(1, l[0], 99.0, N, My, Mz);
            m_erg[0] = N;
            m_erg[1] = My;
            m_erg[2] = Mz;
            SpeichereErgebnisse(1, l[6]);
            return STB_OK;
        }
        case 2: {
            double N = l[0], My = l[4], Mz = l[5];
            SchreibeEingabe(2, 0, l);
            double dmdk = 0.0;
            const IterStatus s = DEHNZU(N, My, Mz, -0.3, 0.0, 0.0, dmdk);
            // Leaves before mode 2 stores anything, whereas a run that did not converge goes on
            // and stores its last values.
            if (s == ITER_GRENZDEHNUNG) return STB_GRENZDEHNUNG;
            const double neu[7] = {N, 0, 0, 0, My, Mz, l[6]};
            SchreibeEingabe(2, 0, neu);
            m_erg[0] = N;
            m_erg[1] = My;
            m_erg[2] = Mz;
            SpeichereErgebnisse(2, dmdk);
            return s == ITER_OK ? STB_OK : STB_NICHT_KONVERGIERT;
        }
        case 3: {
            double N = l[0], My = l[4], Mz = l[5], gamma = 0.0;
            SchreibeEingabe(3, 0, l);
            const IterStatus s = Sicher(0.0, 99.0, N, My, Mz, gamma);
            // Sicher replaced the forces by the resistance, so the record is written again with
            // those values.
            const double neu[7] = {N, 0, 0, 0, My, Mz, l[6]};
            SchreibeEingabe(3, 0, neu);
            m_erg[0] = N;
            m_erg[1] = My;
            m_erg[2] = Mz;
            SpeichereErgebnisse(3, gamma);
            return s == ITER_OK ? STB_OK : STB_NICHT_KONVERGIERT;
        }
        default: {
            double N = l[0], My = l[4], Mz = l[5];
            Vorbemessung(N, My, Mz);
            double as = 0.0;
            for (int i = 0; i < m_nqgr; ++i) {
                const auto& tq = m_tq[static_cast<std::size_t>(i)];
                if (tq.bemgr) as += tq.agr;
                if (m_trace)
                    m_trace->Printf("m_bemgr[%d] = %d m_agr[i] = %.3f ->as = %.3f\n", i, tq.bemgr,
                                    tq.agr * 1e4, as * 1e4);
            }
            if (m_trace) m_trace->Printf("-> stbm3d: as = %.3f <-\n", as * 1e4);
            SchreibeEingabe(4, 0, l);
            // Also catches NaN. BwfAusMue divides by this area: 0.1 m² concrete, 0.001 m² trial
            // steel and mue = 1 give 0.1 / 0.001 * 1 * 0.01 = 1.
            if (!(as > 0.0)) return STB_UNGUELTIGE_EINGABE;  // no design group with a trial area
            double gamma = l[6];
            double mue = 0.0;
            const BewehrungsErgebnis e = IteriereBewehrung(as, N, My, Mz, mue, gamma);
            m_mue = mue;
            m_erg[0] = N;
            m_erg[1] = My;
            m_erg[2] = Mz;
            // A trace forces the full results even when only the reinforcement is wanted.
            if (m_nurBewehrung && m_trace == nullptr) {
                m_hatErgebnis = false;
            } else {
                SpeichereErgebnisse(4, gamma);
            }
            std::array<double, 5> summen;
            AsBewehrung(summen);
            switch (e) {
                case BewehrungsErgebnis::Ok:
                    return STB_OK;
                case BewehrungsErgebnis::ZuKlein:
                    return STB_QUERSCHNITT_ZU_KLEIN;
                default:
                    return STB_NICHT_KONVERGIERT;
            }
        }
    }
}

}  // namespace design
