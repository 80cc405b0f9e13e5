/*
 * Draws sheets from a code and lays them out, with their keys, on A4 pages measured in
 * millimetres. The same layout serves the PDF, the printer and the preview image: Mise converts
 * millimetres to the device's dots, keeps the current height y and asks for further pages through
 * a callback. fiche() places a head and then the questions, taking from hauteur() the room that
 * question() will fill, so these two must agree. imprimeFiches() puts each sheet on a new page and
 * the keys after the last; the preview has no callback and stops at the end of its first page.
 */
#include "classe/Fiches.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>

#include "model/exercices/Saisie.h"
#include "model/exercices/Tableau.h"
#include "platform/Scene.h"

using platform::qs;

namespace {

constexpr double kLargeur = 210, kHauteur = 297, kMarge = 15; // A4, in millimetres
// The right edge falls at 195 mm and the bottom at 282 mm.
constexpr double kDroite = kLargeur - kMarge, kBas = kHauteur - kMarge;
const QColor kEncre(0x20, 0x20, 0x20), kGris(0x70, 0x70, 0x70);

// Andika, the face of both programs: installed with the system, or from the views' resources.
void chargeAndika() {
    // The static initialiser runs once, at the first call. It has to come before any text is
    // measured, or the widths would be those of a substitute font.
    static const bool chargee = [] {
        if (!QFontDatabase::families().contains(QStringLiteral("Andika"))) {
            QDirIterator faces(QStringLiteral(":/Convertis/Views/fonts"),
                               {QStringLiteral("*.ttf")});
            while (faces.hasNext())
                QFontDatabase::addApplicationFont(faces.next());
        }
        return true;
    }();
    (void)chargee;
}

QFont police(double points, bool gras = false) {
    QFont f(QStringLiteral("Andika"));
    f.setPointSizeF(points);
    f.setBold(gras);
    // No ligatures: "fl" and "ff" stay letters that a PDF reader can copy.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// A page being laid out, in millimetres from its top left corner. A page that is full asks for
// the next one; the preview has none.
class Mise {
public:
    // u_ is the number of dots in a millimetre, 300 / 25.4 = 11.8 at 300 dpi. It serves both
    // directions, so the device needs the same resolution across and down.
    Mise(QPainter& p, std::function<bool()> suivante)
        : p_(p), u_(p.device()->logicalDpiX() / 25.4), suivante_(std::move(suivante)) {
        p_.setPen(kEncre);
    }

    // In millimetres from the top of the page; the drawing functions below start here and they or
    // their caller move it down.
    double y = kMarge;
    int pages = 1;

    // Measured for the painter's own device: metrics for the screen would not match the text drawn
    // at another resolution.
    double largeur(const QString& s, const QFont& f) const {
        return QFontMetricsF(f, p_.device()).horizontalAdvance(s) / u_;
    }
    double ligne(const QFont& f) const { return QFontMetricsF(f, p_.device()).height() / u_; }
    // A line of text on the baseline at y, from x (right-aligned on x when `aDroite`); where it
    // ends.
    double texte(double x, double base, const QString& s, const QFont& f, bool aDroite = false,
                 const QColor& c = kEncre) {
        const double l = largeur(s, f);
        if (aDroite) x -= l;
        p_.setFont(f);
        p_.setPen(c);
        p_.drawText(QPointF(x * u_, base * u_), s);
        // For right-aligned text this is the x that was passed in, whatever the length of the
        // text; question() relies on it to line up what follows.
        return x + l;
    }
    // Wrapped text in a column from the top at y; its height. Text that is no markup.
    double paragraphe(double x, double haut, double l, const QString& s, const QFont& f,
                      bool dessine = true) {
        const QRectF r(x * u_, haut * u_, l * u_, (kBas - haut) * u_);
        const int drapeaux = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // The height is found the same way whether or not the text is drawn, so a call with
        // `dessine` false tells beforehand the room a later call will take.
        const QRectF pris = QFontMetricsF(f, p_.device()).boundingRect(r, drapeaux, s);
        if (dessine) {
            p_.setFont(f);
            p_.setPen(kEncre);
            p_.drawText(r, drapeaux, s);
        }
        return pris.height() / u_;
    }
    // The line a pupil writes on.
    void trait(double x1, double base, double x2) {
        // Set 0.8 mm below the baseline, so that the line runs just under the words beside it.
        p_.setPen(QPen(kGris, 0.25 * u_, Qt::DotLine));
        p_.drawLine(QPointF(x1 * u_, (base + 0.8) * u_), QPointF(x2 * u_, (base + 0.8) * u_));
    }
    void cadre(double x, double haut, double l, double h, double epaisseur = 0.3) {
        p_.setPen(QPen(kEncre, epaisseur * u_));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(QRectF(x * u_, haut * u_, l * u_, h * u_));
    }
    // What is left below y fits `h`, or a next page comes; false when there is none.
    bool place(double h) {
        if (y + h <= kBas) return true;
        return nouvellePage();
    }
    bool nouvellePage() {
        // The callback is tested before it is called, since calling an empty std::function throws.
        // y and pages change only once a new page has really begun.
        if (!suivante_ || !suivante_()) return false;
        ++pages;
        y = kMarge;
        return true;
    }

private:
    QPainter& p_;
    double u_;
    std::function<bool()> suivante_;
};

QString numero(int i) {
    return QString::number(i) + QLatin1Char('.');
}

QString enteteFiche(int numeroFiche) {
    return QStringLiteral("Fiche n° %1").arg(numeroFiche);
}

// The head of a sheet: the title, its number and code, the lines for the pupil, what to do.
void entete(Mise& m, const QString& titre, const Fiche& f, int numeroFiche) {
    const QFont grand = police(15, true), moyen = police(11), gras = police(11, true);
    // Text on the right is placed by its baseline and the title by its top; 0.8 of a line's height
    // brings the two roughly level.
    const double base = m.y + m.ligne(grand) * 0.8;
    m.texte(kDroite, base, enteteFiche(numeroFiche), police(12, true), true);
    m.texte(kDroite, base + 5.5, QStringLiteral("Code\u00A0: ") + qs(ecritCode(f.code)), moyen,
            true);
    // A long title takes the lines it needs.
    const double hTitre = m.paragraphe(kMarge, m.y, 120, titre, grand);
    // Continues below whichever reaches lower, the number and code on the right or the wrapped
    // title on the left.
    m.y = std::max(base + 14, m.y + hTitre + 6);
    // Name, first name and date, each with its line.
    const struct {
        const char* nom;
        double debut, fin;
    } champs[] = {{"Nom\u00A0:", kMarge, kMarge + 62},
                  {"Prénom\u00A0:", kMarge + 66, kMarge + 128},
                  {"Date\u00A0:", kMarge + 132, kDroite}};
    // Each dotted line starts 1.5 mm after the end of its label, as returned by texte(), so the
    // labels may change length without touching it.
    for (const auto& c : champs)
        m.trait(m.texte(c.debut, m.y, QString::fromUtf8(c.nom), moyen) + 1.5, m.y, c.fin);
    m.y += 11;
    const Exercice& x = *f.exercice;
    m.texte(kMarge, m.y,
            qs(x.intituleCourt) + QStringLiteral("  Niveau ") + QString::number(f.code.niveau),
            gras);
    // y was a baseline until here; the small step makes it the top of the paragraph that follows.
    m.y += 2;
    m.y += m.paragraphe(kMarge, m.y, kDroite - kMarge, qs(f.consigne), moyen) + 5;
}

void suite(Mise& m, const QString& titre, int numeroFiche) {
    const QFont petit = police(10);
    m.texte(kMarge, m.y + 4, titre, petit, false, kGris);
    m.texte(kDroite, m.y + 4, enteteFiche(numeroFiche) + QStringLiteral(" (suite)"), petit, true,
            kGris);
    m.y += 12;
}

// The blank conversion table of the quantity: a column per unit, its symbol on top, a cell per
// digit below, wide enough for a digit by hand.
void tableVide(Mise& m, const tableau::Quantite& t, double x, double haut) {
    // Cells are 12 mm wide unless the table would pass the right margin. From x = 23 there are 172
    // mm: 14 cells keep 12 mm, 15 shrink to about 11.5.
    const double l = std::min(12.0, (kDroite - x) / t.nbCellules), hEntete = 6, hCase = 10;
    const QFont f = police(9);
    for (int c = 0; c < t.nbCellules; ++c)
        m.cadre(x + c * l, haut + hEntete, l, hCase, 0.2);
    for (std::size_t u = 0; u < t.symboles.size(); ++u) {
        // Units may cover several cells and need not begin at the first. With premierRang 1 and
        // parColonne 2, the third unit (u = 2) starts at cell 1 + 2 * 2 = 5.
        const double debut = x + (t.premierRang + static_cast<int>(u) * t.parColonne) * l;
        const double large = l * t.parColonne;
        m.cadre(debut, haut, large, hEntete + hCase, 0.45);
        const QString s = qs(texteBrut(uniteRiche(t.symboles[u])));
        m.texte(debut + (large - m.largeur(s, f)) / 2, haut + hEntete - 1.6, s, f);
    }
}

// The sum of hEntete and hCase in tableVide(); they have to change together.
constexpr double kHauteurTable = 16;

// The height a question takes, known before it is drawn so that fiche() can turn the page in time.
// Any change of spacing in question() has to be repeated here.
double hauteur(Mise& m, const QuestionFiche& q, double rang) {
    const QFont f = police(12);
    switch (q.forme) {
    case FormeQuestion::Conversion:
    case FormeQuestion::Comparaison:
        return rang;
    case FormeQuestion::Tableau:
        // The table starts 9 mm down, as in question(), and 5 mm are left below it: 30 mm in all.
        return 9 + kHauteurTable + 5;
    case FormeQuestion::Phrase:
        // Same text, font and width as in question(), or the wrapping could differ. The 9 mm added
        // hold the line of units, whose baseline is 6.2 mm below the sentence's height.
        return m.paragraphe(kMarge + 8, 0, kDroite - kMarge - 8,
                            qs(q.avant) + QStringLiteral("\u00A0______________."), f, false) +
               9;
    case FormeQuestion::Liaison:
        // Each pair takes 9 mm, the step used in question(): 5 pairs need 51 mm.
        return static_cast<double>(q.gauche.size()) * 9 + 6;
    }
    return rang;
}

void question(Mise& m, const Fiche& f, const QuestionFiche& q, int i) {
    const QFont texte = police(12), petit = police(10);
    const double x = kMarge + 8, base = m.y + 6;
    m.texte(kMarge, base, numero(i), texte);
    switch (q.forme) {
    case FormeQuestion::Conversion: {
        // The signs "=" one under the other, the measures never cut.
        const double egal =
            m.texte(kMarge + 78, base, qs(q.avant) + QStringLiteral(" ="), texte, true);
        m.trait(egal + 3, base, egal + 55);
        m.texte(egal + 57, base, qs(q.apres), texte);
        break;
    }
    case FormeQuestion::Comparaison: {
        // The left measure ends at 93 mm, the box spans 97 to 109 and the right measure starts at
        // 113, which leaves 4 mm on either side of the box.
        m.texte(kMarge + 78, base, qs(q.avant), texte, true);
        m.cadre(kMarge + 82, base - 6.5, 12, 9);
        m.texte(kMarge + 98, base, qs(q.apres), texte);
        break;
    }
    case FormeQuestion::Tableau: {
        const double egal = m.texte(x, base, qs(q.avant) + QStringLiteral(" ="), texte);
        m.trait(egal + 3, base, egal + 55);
        m.texte(egal + 57, base, qs(q.apres), texte);
        const auto* v = varianteTableau(f.exercice->id[0]);
        // When the quantity has no table nothing is drawn, but hauteur() still counts its room.
        if (v) tableVide(m, quantiteDe(*v), x, m.y + 9);
        break;
    }
    case FormeQuestion::Phrase: {
        const double h = m.paragraphe(x, m.y + 1.2, kDroite - x,
                                      qs(q.avant) + QStringLiteral("\u00A0______________."), texte);
        // In this form `droite` holds the units to choose from; in Liaison it holds the right-hand
        // column.
        QStringList unites;
        for (const std::string& u : q.droite)
            unites << qs(u);
        m.texte(x, m.y + 1.2 + h + 5,
                QStringLiteral("Unités\u00A0: ") + unites.join(QStringLiteral(", ")), petit, false,
                kGris);
        break;
    }
    case FormeQuestion::Liaison: {
        // Both columns are read with the same index, so `droite` needs at least as many entries as
        // `gauche`.
        for (std::size_t r = 0; r < q.gauche.size(); ++r) {
            const double b = base + static_cast<double>(r) * 9;
            const auto k = static_cast<int>(r);
            m.texte(x, b, QString::number(k + 1) + QStringLiteral(")"), petit, false, kGris);
            m.texte(kMarge + 62, b, qs(q.gauche[r]), texte, true);
            m.cadre(kMarge + 66, b - 6, 10, 8);
            // Rows are numbered on the left and lettered on the right: k = 0 gives 1) and A, k = 2
            // gives 3) and C.
            m.texte(kMarge + 100, b, QChar(u'A' + k) + QStringLiteral(". ") + qs(q.droite[r]),
                    texte);
        }
        break;
    }
    }
}

// One sheet from the top of a page; false when the pages ran out (the preview).
bool fiche(Mise& m, const QString& titre, const Fiche& f, int numeroFiche) {
    entete(m, titre, f, numeroFiche);
    const int n = static_cast<int>(f.questions.size());
    // The one-line questions share the page's height, with room to write.
    const double rang = std::min((kBas - m.y) / std::max(1, n), 16.0);
    for (int i = 0; i < n; ++i) {
        const QuestionFiche& q = f.questions[static_cast<std::size_t>(i)];
        const double h = hauteur(m, q, rang);
        // The tolerance absorbs rounding: heights that share the page exactly may add up to a hair
        // more than kBas, which would send the last question to a new page.
        if (m.y + h > kBas + 0.01) {
            if (!m.nouvellePage()) return false;
            suite(m, titre, numeroFiche);
        }
        question(m, f, q, i + 1);
        m.y += h;
    }
    return true;
}

// The keys, several sheets to a page, in two columns.
void corriges(Mise& m, const QString& titre, const std::vector<Fiche>& fiches) {
    const QFont f = police(10), gras = police(10, true), tete = police(13, true);
    constexpr double kInter = 6, kPas = 5.2;
    // Two columns of 87 mm; the second begins at 108 mm.
    const double colonne = (kDroite - kMarge - kInter) / 2;
    // Writes the heading and returns the height where both columns of that page begin. It is
    // called again on each new page, as y has moved back to the margin.
    auto haut = [&] {
        m.y += m.paragraphe(kMarge, m.y, kDroite - kMarge,
                            QStringLiteral("Corrigés\u00A0: ") + titre, tete) +
               5;
        return m.y;
    };
    double debut = haut();
    int c = 0;
    for (std::size_t k = 0; k < fiches.size(); ++k) {
        const Fiche& fi = fiches[k];
        // One line for the sheet's number and code, one for each question, then a gap: 10
        // questions take 11 * 5.2 + 5 = 62.2 mm. The block is moved as a whole, so a sheet's key
        // is not split between columns.
        const double h = (static_cast<double>(fi.questions.size()) + 1) * kPas + 5;
        if (m.y + h > kBas) {
            // Changing column only helps when something already stands in the first; the second is
            // no taller, so a block that does not fit an empty column goes to a new page.
            if (c == 0 && m.y > debut) {
                c = 1;
                m.y = debut;
            } else if (m.nouvellePage()) {
                c = 0;
                debut = haut();
            } else {
                return;
            }
        }
        const double x = kMarge + c * (colonne + kInter);
        m.texte(x, m.y + 4,
                enteteFiche(static_cast<int>(k) + 1) + QStringLiteral(" · ") +
                    qs(ecritCode(fi.code)),
                gras);
        for (std::size_t i = 0; i < fi.questions.size(); ++i) {
            const LigneCorrige l = corrige(fi.questions[i]);
            const double b = m.y + 4 + static_cast<double>(i + 1) * kPas;
            const QString n = numero(static_cast<int>(i) + 1), avant = qs(l.avant),
                          reponse = qs(l.reponse), apres = qs(l.apres);
            // A line too long for its column is set smaller, never cut.
            const auto largeur = [&](const QFont& a, const QFont& g) {
                return m.largeur(n, a) + 1.5 + m.largeur(avant, a) + m.largeur(reponse, g) +
                       m.largeur(apres, a);
            };
            double corps = 10;
            // Goes down from 10 points by halves, with 6 as the floor. The answer is measured in
            // bold because it is drawn in bold.
            while (corps > 6 && largeur(police(corps), police(corps, true)) > colonne)
                corps -= 0.5;
            const QFont a = police(corps), g = police(corps, true);
            double fin = m.texte(x, b, n, a);
            fin = m.texte(fin + 1.5, b, avant, a);
            fin = m.texte(fin, b, reponse, g);
            m.texte(fin, b, apres, a);
        }
        m.y += h;
    }
}

} // namespace

DonneesFiches::DonneesFiches(const QString& dossier) {
    for (std::size_t i = 0; i < fichiersDonnees.size(); ++i) {
        const auto [ok, texte] =
            platform::Scene::litUtf8(QDir(dossier).filePath(qs(fichiersDonnees[i].chemin)));
        // A file that cannot be read leaves its entry empty instead of stopping the others;
        // liste() then returns null for it.
        if (ok) listes_[i] = decoupeFichier(texte.toStdString(), fichiersDonnees[i]);
    }
}

const std::vector<Entree>* DonneesFiches::liste(const Exercice& x, int niveau) const {
    // Tested before the cast below, which uses the value as an index. Null is thus returned both
    // when no data is needed and when the file was not loaded; x.donnee tells which.
    if (x.donnee == Donnee::Aucune) return nullptr;
    // The values of Donnee index listes_, so they have to follow the order of fichiersDonnees.
    const auto& l = listes_[static_cast<std::size_t>(x.donnee)];
    if (!l) return nullptr;
    // Levels other than 1 share the second list. The pointer leads into this object and lasts no
    // longer than it does.
    return niveau == 1 ? &l->niveau1 : &l->niveau2;
}

std::vector<Fiche> tireFiches(const CodeFiche& premiere, int nbFiches,
                              const DonneesFiches& donnees) {
    std::vector<Fiche> fiches;
    if (premiere.exercice < 0 || premiere.exercice >= static_cast<int>(kExercices.size()))
        return fiches;
    const Exercice& x = kExercices[static_cast<std::size_t>(premiere.exercice)];
    // Looked up once for the whole set, so codesSerie() has to keep the exercise and level of the
    // first code.
    const auto* liste = donnees.liste(x, premiere.niveau);
    for (const CodeFiche& c : codesSerie(premiere, nbFiches)) {
        auto f = tireFiche(c, liste);
        // All or nothing: a single sheet that cannot be drawn empties the set, and callers take an
        // empty result as failure.
        if (!f) return {};
        fiches.push_back(std::move(*f));
    }
    return fiches;
}

int imprimeFiches(QPagedPaintDevice& papier, const QString& titre,
                  const std::vector<Fiche>& fiches) {
    if (fiches.empty()) return 0;
    chargeAndika();
    // The format is set before the painter starts, so that it holds from the first page. The
    // device's margins are zero because Mise leaves its own; otherwise the two would add up.
    papier.setPageSize(QPageSize(QPageSize::A4));
    papier.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&papier);
    // The painter could not start on this device; 0 pages is what enregistreFichesPdf() reads as
    // failure.
    if (!p.isActive()) return 0;
    p.setRenderHint(QPainter::Antialiasing);
    Mise m(p, [&papier] { return papier.newPage(); });
    for (std::size_t k = 0; k < fiches.size(); ++k) {
        // The device already offers its first page, so a new one is asked for only from the second
        // sheet on.
        if (k > 0 && !m.nouvellePage()) break;
        fiche(m, titre, fiches[k], static_cast<int>(k) + 1);
    }
    if (m.nouvellePage()) corriges(m, titre, fiches);
    return m.pages;
}

bool enregistreFichesPdf(const QString& fichier, const QString& titre,
                         const std::vector<Fiche>& fiches) {
    int pages = 0;
    {
        // The inner block destroys the writer before the size is read below, so that the file is
        // closed and complete by then.
        QPdfWriter pdf(fichier);
        pdf.setResolution(300);
        pdf.setTitle(titre.isEmpty() ? QStringLiteral("Fiches d'exercices") : titre);
        pdf.setCreator(QStringLiteral("Convertis"));
        pages = imprimeFiches(pdf, titre, fiches);
    }
    return pages > 0 && QFileInfo(fichier).size() > 0;
}

QImage apercuFiche(const QString& titre, const Fiche& f, int largeur) {
    chargeAndika();
    // Keeps the proportions of A4: a width of 912 gives a height of 1289.
    const int hauteur = static_cast<int>(largeur * kHauteur / kLargeur);
    QImage image(std::max(1, largeur), std::max(1, hauteur), QImage::Format_ARGB32_Premultiplied);
    // Gives the image the resolution at which 210 mm fill its width, 912 / 0.21 = 4342 dots per
    // metre. Mise reads it back through the device, so the layout and the point sizes scale with
    // the picture.
    const int parMetre = static_cast<int>(largeur / (kLargeur / 1000));
    image.setDotsPerMeterX(parMetre);
    image.setDotsPerMeterY(parMetre);
    // A new QImage holds undefined pixels, so it has to be filled before anything is painted.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // With no callback, fiche() stops at the first question that does not fit; the image then
    // shows the first page only.
    Mise m(p, {});
    fiche(m, titre, f, 1);
    return image;
}
