#pragma once
// The sets of equal measures that the linking exercise asks: for lengths, masses and capacities
// and each of three levels, eight sets made from patterns in which one or two whole numbers are
// drawn. Plain data and functions, no Qt.
#include <array>
#include <string>
#include <string_view>
#include <vector>

// One pattern of a set: the numbers it draws and its measures, written "10k_m" (ten times k
// metres), "k/100_hm" (k hundredths of a hectometre), "100j_mm". The i-th equal measure equals
// the i-th left measure.
struct MotifEnsemble {
    int kBas, kHaut, kExclu; // k from kBas to kHaut, never kExclu
    int jBas, jHaut;         // j likewise, never k; 0, 0 for the sets without j
    std::array<std::string_view, 5> gauche, egales; // the first n of each are used
};

// A drawn set: every measure as its shortest exact decimal (point as mark), a space, its unit.
struct Ensemble {
    std::vector<std::string> gauche;
    std::vector<std::string> egales;
};

// A whole number times 10^puissance, in its shortest decimal form ("12", -3 gives "0.012"):
// exact, whatever the power.
std::string decimalExact(long long n, int puissance);

// The number of pairs of a set of the level (1 to 3): 3, 4 or 5.
int pairesDuNiveau(int niveau);

// The pattern of set `numero` (1 to 8) of a level for lengths ('L'), masses ('M') or
// capacities ('C'): the quantity's own pattern where it has one, else the length pattern, whose
// units the draw renames to those of the same column (km to kg or kL ...).
MotifEnsemble motifEnsemble(char lettre, int niveau, int numero);

// The measure of one pattern text for the drawn numbers, e.g. "k/100_hm" with k = 12 gives
// "0.12 hm"; the empty text for a text that is no pattern.
std::string mesureDuMotif(std::string_view motif, long k, long j);

// The eight sets of the level, drawn anew (setDataAssociationL, M and C).
std::vector<Ensemble> setDataAssociation(char lettre, int niveau);
