/*
 * Draws exercise sheets that can be printed, and drawn again from a short code. The code packs the
 * exercise, the level, the number of questions and the graine; tireFiche seeds the model's random
 * source with that graine, then asks the source of the exercise's kind for questions, number after
 * number, and drops repeats. Each question carries its printed answer and the data to check one,
 * which corrige and reponseAcceptee use later without any new draw.
 */
#include "model/fiches/Fiche.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

#include "model/exercices/ChoixUnite.h"
#include "model/exercices/Saisie.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/Hasard.h"
#include "model/mesures/NombresFrancais.h"

namespace {

// A character's position is its 5-bit value, so reordering the alphabet would change the meaning
// of codes already printed. I, L, O and U are left out.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Seven characters of 5 bits hold 35 bits; the exercise, level and count take 12, which leaves 23
// for the graine.
constexpr int kChiffresCode = 7; // the check character comes after them

// The draws of a sheet, from its graine alone: the same on every machine.
class SourceGraine {
public:
    explicit SourceGraine(std::uint32_t graine) : moteur_(graine) {}
    // The top 53 bits fit a double exactly, so the result stays in [0, 1) and never rounds up to
    // 1. The standard fixes this engine's output but not that of its distributions, hence the
    // scaling by hand.
    double operator()() { return static_cast<double>(moteur_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 moteur_;
};

// The one random source of the model follows the sheet's graine while the sheet is drawn.
class SourceDeFiche {
public:
    explicit SourceDeFiche(std::uint32_t graine) {
        // The closure owns the generator and is mutable, so its state moves on from one draw to
        // the next.
        setSourceAleatoire([s = SourceGraine(graine)]() mutable { return s(); });
    }
    // Runs on early returns too, so the graine does not govern draws made after the sheet. A copy
    // would reset the source too soon, which is why copying is deleted.
    ~SourceDeFiche() { setSourceAleatoire({}); }
    SourceDeFiche(const SourceDeFiche&) = delete;
    SourceDeFiche& operator=(const SourceDeFiche&) = delete;
};

int valeurCaractere(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const auto i = kAlphabet.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

// Odd weights over the 32 characters: a code with one character changed fails the check.
int controle(const std::vector<int>& chiffres) {
    int s = 0;
    for (std::size_t i = 0; i < chiffres.size(); ++i)
        s += chiffres[i] * static_cast<int>(2 * i + 1);
    // An odd weight has an inverse modulo 32, so a change of 1 to 31 in one character cannot leave
    // the sum the same.
    return s % 32;
}

std::string enPapier(const std::string& riche) {
    return texteBrut(riche);
}

// A measure of a set of equal measures ("0.12 hm") in French form.
std::string mesureEnsemble(const std::string& texte) {
    const auto espace = texte.find(' ');
    const std::string valeur = grouperChiffres(texte.substr(0, espace), '.');
    // Without a space in the text, the whole of it is taken as the value and the unit stays empty.
    std::string unite = espace == std::string::npos ? "" : texte.substr(espace + 1);
    return groupesInsecables(valeur) + std::string(kInsecable) + unite;
}

std::string lettre(int rang) {
    return std::string(1, static_cast<char>('A' + rang - 1));
}

QuestionFiche conversion(const QuestionSaisie& q) {
    return {FormeQuestion::Conversion,
            enPapier(q.valeur),
            enPapier(q.unite),
            {},
            {},
            groupesInsecables(q.mesure2.getValeurString()),
            q.mesure2};
}

// The questions of one sheet, one after the other: the numbers are those of a series.
using Source = std::function<std::optional<QuestionFiche>(int numQuestion)>;

// Like the other source makers, returns an empty Source when the exercise cannot be put on paper
// with these data; tireFiche then gives no sheet.
Source sourceChoixUnite(const Exercice& x, int, const std::vector<Entree>* donnees) {
    const BoutonsUnites* b = boutonsUnites(x.id[0]);
    if (!b || !donnees || donnees->empty()) return {};
    // The list is shared with the returned function, which outlives this call and may be copied.
    // It is shuffled once, here, so the numbers then walk through it in a fixed order.
    auto liste = std::make_shared<std::vector<Entree>>(*donnees);
    randomize(*liste);
    std::vector<std::string> unites(b->unites.begin(), b->unites.end());
    return [liste, unites](int num) -> std::optional<QuestionFiche> {
        // Numbers start at 1 and wrap round: with 3 entries, number 4 gives the first again, which
        // tireFiche drops as a repeat.
        const Entree& e = (*liste)[static_cast<std::size_t>(num - 1) % liste->size()];
        if (e.size() < 2) return std::nullopt;
        return QuestionFiche{
            FormeQuestion::Phrase, enPapier(phraseRiche(e[0])), ".", {}, unites, e[1],
            ReponseUnite{e[1]}};
    };
}

Source sourceLiaison(const Exercice& x, int niveau, const std::vector<Entree>*) {
    auto ensembles = std::make_shared<std::vector<Ensemble>>(setDataAssociation(x.id[0], niveau));
    auto melange = std::make_shared<std::vector<Ordre>>(tableMelange(niveau));
    randomize(*melange);
    if (ensembles->empty() || melange->empty()) return {};
    return [ensembles, melange](int num) -> std::optional<QuestionFiche> {
        const auto i = static_cast<std::size_t>(num - 1);
        // No wrapping here: past the last set there is nothing left to ask, and tireFiche stops.
        if (i >= ensembles->size()) return std::nullopt;
        const Ensemble& e = (*ensembles)[i];
        const Ordre& o = (*melange)[i % melange->size()];
        const std::size_t n = e.gauche.size();
        // An order may be longer than the set, in which case only its first n ranks are used;
        // these have to be 1 to n, or the at() below throws.
        if (e.egales.size() != n || o.size() < n) return std::nullopt;
        QuestionFiche q{FormeQuestion::Liaison,
                        {},
                        {},
                        {},
                        std::vector<std::string>(n),
                        {},
                        ReponseLiaison{e, Ordre(o.begin(), o.begin() + static_cast<long>(n))}};
        for (std::size_t j = 0; j < n; ++j) {
            q.gauche.push_back(mesureEnsemble(e.gauche[j]));
            // o[j] is the place, from 1, of the measure equal to left measure j. With the order 3,
            // 1, 2 the first match goes to the third place and the answer reads 1 → C, 2 → A, 3 →
            // B.
            q.droite.at(static_cast<std::size_t>(o[j] - 1)) = mesureEnsemble(e.egales[j]);
            q.reponse += (j ? ", " : "") + std::to_string(j + 1) + "\u00A0→\u00A0" + lettre(o[j]);
        }
        return q;
    };
}

Source sourceTableau(const Exercice& x, int niveau, const std::vector<Entree>* donnees) {
    const VarianteTableau* v = varianteTableau(x.id[0]);
    if (!v || !QuestionsTableau::posables(x, niveau, donnees)) return {};
    // The questions object lives in the closure through a shared pointer, as it is used again at
    // each number. The variant is kept as a bare pointer, in the answers too, so it has to outlive
    // the sheet.
    auto questions = std::make_shared<QuestionsTableau>(*v, niveau, x.maxChar, donnees);
    return [questions, v](int num) -> std::optional<QuestionFiche> {
        const auto q = questions->question(num);
        if (!q) return std::nullopt;
        return QuestionFiche{FormeQuestion::Tableau,
                             enPapier(texteMesure(q->mesure1)),
                             enPapier(uniteRiche(q->mesure2.getUnite())),
                             {},
                             {},
                             groupesInsecables(q->mesure2.getValeurString()),
                             ReponseTableau{v, *q}};
    };
}

// The reading is a template parameter rather than an argument, so that each instance has the plain
// signature that the rows of kFiches point to.
template <LectureSaisie lecture>
Source sourceSaisie(const Exercice& x, int niveau, const std::vector<Entree>* donnees) {
    if (!QuestionsSaisie::posables(x, lecture, donnees)) return {};
    auto questions = std::make_shared<QuestionsSaisie>(x, lecture, niveau, donnees);
    return [questions](int num) -> std::optional<QuestionFiche> {
        const auto q = questions->question(num);
        if (!q) return std::nullopt;
        return conversion(*q);
    };
}

Source sourceComparaison(const Exercice& x, int niveau, const std::vector<Entree>* donnees) {
    const VarianteComparaison* v = varianteComparaison(x.id[0]);
    if (!v || !comparaisonPosable(x, niveau, donnees)) return {};
    auto liste = std::make_shared<std::vector<Entree>>();
    // Only a variant that works from a list fills this one; otherwise it stays empty and each call
    // draws two fresh measures, which needs the seeded source still in place.
    if (v->depuisListe) {
        *liste = *donnees;
        randomize(*liste);
    }
    return [liste, v, niveau](int num) -> std::optional<QuestionFiche> {
        const TabMesure& t = v->echelle();
        const DeuxMesures m =
            v->depuisListe
                ? deuxMesuresDe(t, (*liste)[static_cast<std::size_t>(num - 1) % liste->size()])
                : choisir2Mesures(t, niveau);
        return QuestionFiche{FormeQuestion::Comparaison,
                             enPapier(texteMesure(m.gauche)),
                             enPapier(texteMesure(m.droite)),
                             {},
                             {},
                             relation(m),
                             m};
    };
}

// What a kind of exercise needs to become a sheet: the maker of its questions and the instruction
// printed above them.
struct LigneFiche {
    Genre genre;
    Source (*source)(const Exercice&, int niveau, const std::vector<Entree>* donnees);
    std::string_view consigne;
};

// clang-format off
constexpr std::array<LigneFiche, static_cast<std::size_t>(Genre::Fin)> kFiches{{
    {Genre::ChoixUnite, sourceChoixUnite, "Termine chaque phrase par l'unité adaptée."},
    {Genre::Liaison, sourceLiaison, "Écris à côté de chaque mesure la lettre de la mesure égale."},
    {Genre::Tableau, sourceTableau, "Place chaque nombre dans le tableau, puis convertis-le dans l'unité demandée."},
    {Genre::Conversion, sourceSaisie<lectureConversion>, "Convertis chaque mesure dans l'unité demandée."},
    {Genre::Comparaison, sourceComparaison, "Compare les deux mesures\u00A0: écris <, = ou >."},
    {Genre::Agraires, sourceSaisie<lectureAgraire>, "Convertis chaque aire dans l'unité demandée."},
    {Genre::VolumesCapacites, sourceSaisie<lectureVolumeCapacite>, "Convertis chaque mesure dans l'unité demandée."},
}};
// clang-format on

constexpr bool enOrdre() {
    // tireFiche indexes the table by kind without a search. A forgotten row would leave a zero
    // kind at the end, which fails here as well.
    for (std::size_t i = 0; i < kFiches.size(); ++i)
        if (kFiches[i].genre != static_cast<Genre>(i)) return false;
    return true;
}
// A row per kind, in the order of the kinds.
static_assert(enOrdre());

// What makes two questions the same on paper.
std::string cle(const QuestionFiche& q) {
    // The right column is left out: the same left measures with their matches in another order
    // count as the same question.
    std::string s = q.avant + '|' + q.apres;
    for (const std::string& g : q.gauche)
        s += '|' + g;
    return s;
}

} // namespace

std::string ecritCode(const CodeFiche& c) {
    // From the low bits up: 5 for the exercise, 2 for the level less 1, 5 for the count less 1,
    // then the graine. Nothing is checked here, and a value out of range would spill into its
    // neighbours. Exercise 3, level 2, 10 questions and graine 1 make 5283, written 3550-000B.
    std::uint64_t v = c.graine;
    v = (v << 5) | static_cast<std::uint64_t>(c.nbQuestions - 1);
    v = (v << 2) | static_cast<std::uint64_t>(c.niveau - 1);
    v = (v << 5) | static_cast<std::uint64_t>(c.exercice);
    std::vector<int> chiffres;
    // The lowest 5 bits come out first, so litCode has to rebuild the number from the last
    // character back.
    for (int i = 0; i < kChiffresCode; ++i, v >>= 5)
        chiffres.push_back(static_cast<int>(v & 31));
    // The sum is taken before the check character joins the list; litCode removes that character
    // before it compares.
    chiffres.push_back(controle(chiffres));
    std::string s;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i == 4) s += '-';
        s += kAlphabet[static_cast<std::size_t>(chiffres[i])];
    }
    return s;
}

std::optional<CodeFiche> litCode(std::string_view texte) {
    std::vector<int> chiffres;
    for (char c : texte) {
        // Spaces and hyphens may stand anywhere, or be missing.
        if (c == ' ' || c == '-') continue;
        const int k = valeurCaractere(c);
        // A ninth character is refused at once, so a long text does not make the list grow.
        if (k < 0 || chiffres.size() == kChiffresCode + 1) return std::nullopt;
        chiffres.push_back(k);
    }
    if (chiffres.size() != kChiffresCode + 1) return std::nullopt;
    const int verifie = chiffres.back();
    chiffres.pop_back();
    if (controle(chiffres) != verifie) return std::nullopt;
    std::uint64_t v = 0;
    for (std::size_t i = chiffres.size(); i-- > 0;)
        v = (v << 5) | static_cast<std::uint64_t>(chiffres[i]);
    CodeFiche c;
    // Undoes the packing: 5283 gives 3, then 165 & 3 = 1 for level 2, 41 & 31 = 9 for 10
    // questions, and 1 for the graine.
    c.exercice = static_cast<int>(v & 31);
    c.niveau = static_cast<int>((v >> 5) & 3) + 1;
    c.nbQuestions = static_cast<int>((v >> 7) & 31) + 1;
    c.graine = static_cast<std::uint32_t>(v >> 12);
    // This has to come before the row is read: 5 bits can name an exercise beyond the table.
    if (c.exercice >= static_cast<int>(kExercices.size())) return std::nullopt;
    const Exercice& x = kExercices[static_cast<std::size_t>(c.exercice)];
    // A right check character does not prove that the values suit this exercise, whose levels and
    // question count may be lower than the bits allow.
    if (c.niveau > x.niveaux || c.nbQuestions > maxQuestions(x) || c.graine >= kGrainesFiche)
        return std::nullopt;
    return c;
}

int maxQuestions(const Exercice& x) {
    // Eight sets of equal measures a level.
    return x.genre == Genre::Liaison ? 8 : kMaxQuestionsFiche;
}

std::optional<Fiche> tireFiche(const CodeFiche& code, const std::vector<Entree>* donnees) {
    // The code may have been filled in without litCode, so its bounds are tested again before they
    // serve as an index.
    if (code.exercice < 0 || code.exercice >= static_cast<int>(kExercices.size()))
        return std::nullopt;
    const Exercice& x = kExercices[static_cast<std::size_t>(code.exercice)];
    if (code.niveau < 1 || code.niveau > x.niveaux || code.nbQuestions < 1 ||
        code.nbQuestions > maxQuestions(x))
        return std::nullopt;
    const LigneFiche& ligne = kFiches[static_cast<std::size_t>(x.genre)];
    // Must stand before the source is made, since the makers already shuffle with it, and must
    // last through the loop, where some questions are drawn one by one.
    SourceDeFiche graine(code.graine % kGrainesFiche);
    const Source source = ligne.source(x, code.niveau, donnees);
    if (!source) return std::nullopt;
    Fiche f{code, &x, std::string(ligne.consigne), {}};
    std::vector<std::string> vues;
    // A question already on the sheet is drawn again, as the next of the series; a list that
    // has run out of new questions ends the sheet.
    const int essais = code.nbQuestions * 50;
    // Fifty tries per question bound the loop when the data hold too few different ones: 10
    // questions allow 500 numbers.
    for (int num = 1; num <= essais && static_cast<int>(f.questions.size()) < code.nbQuestions;
         ++num) {
        auto q = source(num);
        if (!q) {
            // For sets of equal measures, no question ends the sheet; for the other kinds it only
            // skips this number.
            if (x.genre == Genre::Liaison) break;
            continue;
        }
        std::string k = cle(*q);
        if (std::find(vues.begin(), vues.end(), k) != vues.end()) continue;
        vues.push_back(std::move(k));
        f.questions.push_back(std::move(*q));
    }
    // A sheet shorter than asked is accepted, an empty one is not.
    if (f.questions.empty()) return std::nullopt;
    return f;
}

std::vector<CodeFiche> codesSerie(const CodeFiche& premiere, int nbFiches) {
    std::vector<CodeFiche> codes;
    CodeFiche c = premiere;
    // Folded as in tireFiche, so the first code still draws the same sheet as premiere. The
    // exercise, level and count are the same throughout the set.
    c.graine %= kGrainesFiche;
    for (int k = 0; k < nbFiches; ++k) {
        codes.push_back(c);
        // A full-period step over the graines: the sheets of a set are all different draws.
        c.graine = (c.graine * 1664525u + 1013904223u) % kGrainesFiche;
    }
    return codes;
}

namespace {

// One overload for each kind of expected answer; std::visit picks the one that fits the question.
// The answer is only viewed, so its text has to live through the call.
struct Verifie {
    std::string_view r;
    // Compared letter for letter: a stray space makes the answer wrong.
    bool operator()(const ReponseUnite& u) const { return r == u.attendue; }
    bool operator()(const Mesure& attendue) const { return reponseJuste(r, attendue); }
    bool operator()(const ReponseTableau& t) const {
        const QuestionTableau& q = t.question;
        // The right placement is worked out again from the first measure, then the answer is
        // judged against it and the question.
        const auto placement =
            arrayTab(*t.variante, q.mesure1.getValeurStringSansFormat(), q.mesure1.getUnite());
        return verifie(*t.variante, q, r, placement).juste();
    }
    bool operator()(const DeuxMesures& m) const { return r == relation(m); }
    // "1 → C, 2 → A ...": every left measure given the letter of an equal one.
    bool operator()(const ReponseLiaison& l) const {
        const int n = static_cast<int>(l.ordre.size());
        Liens liens(n);
        int g = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const char c = r[i];
            // Keeps the last digit seen until a letter uses it. Arrows, commas, spaces and small
            // letters are passed over.
            if (c >= '1' && c <= '9') g = c - '0';
            if (c < 'A' || c > 'Z') continue;
            const int rang = c - 'A' + 1;
            // Turns the printed letter back into the set's own order: with the order 3, 1, 2, the
            // letter C is found at index 0 and so links to equal measure 1.
            const auto j = std::find(l.ordre.begin(), l.ordre.end(), rang);
            if (g < 1 || g > n || j == l.ordre.end()) return false;
            liens.lie(g, static_cast<int>(j - l.ordre.begin()) + 1);
            // Each letter needs a number of its own; a second letter after the same number is
            // refused.
            g = 0;
        }
        // A number left without its letter makes the whole answer wrong.
        return g == 0 && liensJustes(l.ensemble, liens);
    }
};

} // namespace

bool reponseAcceptee(const QuestionFiche& q, std::string_view reponse) {
    return std::visit(Verifie{reponse}, q.verification);
}

// Gives the line in three parts, what comes before the answer, the answer, and what follows, so
// that the answer can be set apart. Sentences and sets of measures give the answer alone.
LigneCorrige corrige(const QuestionFiche& q) {
    const std::string nb(kInsecable);
    switch (q.forme) {
    case FormeQuestion::Conversion:
    case FormeQuestion::Tableau:
        return {q.avant + " = ", q.reponse, nb + q.apres};
    case FormeQuestion::Comparaison:
        return {q.avant + " ", q.reponse, " " + q.apres};
    case FormeQuestion::Phrase:
    case FormeQuestion::Liaison:
        break;
    }
    return {{}, q.reponse, {}};
}

// Works byte by byte, which suits UTF-8, as no byte of a longer character equals < or &.
std::string texteBrut(std::string_view riche) {
    std::string s;
    for (std::size_t i = 0; i < riche.size(); ++i) {
        const char c = riche[i];
        if (c == '<') {
            const auto fin = riche.find('>', i);
            // A tag that is never closed ends the text there, and the rest is dropped.
            if (fin == std::string_view::npos) break;
            // Only this exact spelling breaks the line; other tags vanish without a trace.
            if (riche.substr(i, fin - i + 1) == "<br>") s += '\n';
            i = fin;
        } else if (c == '&') {
            static constexpr std::pair<std::string_view, char> kEntites[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
            bool lue = false;
            for (const auto& [nom, car] : kEntites)
                if (riche.substr(i, nom.size()) == nom) {
                    s += car;
                    // Steps over the whole entity, so its result is not decoded again: &amp;lt;
                    // gives &lt; and not <.
                    i += nom.size() - 1;
                    lue = true;
                    break;
                }
            // An unknown entity stays as written, since its other characters follow as ordinary
            // text.
            if (!lue) s += c;
        } else {
            s += c;
        }
    }
    return s;
}
