#pragma once
// A plain number times 10^n, in plain form, for the tests that build a pupil's mistakes: its
// digits written out with zeros far on both sides, the point moved, the zeros that carry
// nothing taken off again.
#include <algorithm>
#include <string>

inline std::string decale(const std::string& plain, int n) {
    const auto point = plain.find('.');
    std::string chiffres = plain;
    if (point != std::string::npos) chiffres.erase(point, 1);
    // The point after `avant` digits of the written-out number, 60 zeros on each side.
    const int avant = 60 + static_cast<int>(point == std::string::npos ? plain.size() : point) + n;
    chiffres.insert(0, 60, '0');
    chiffres.append(60, '0');
    chiffres.insert(static_cast<std::size_t>(avant), 1, '.');
    chiffres.erase(0, std::min(chiffres.find_first_not_of('0'), chiffres.find('.') - 1));
    chiffres.erase(chiffres.find_last_not_of('0') + 1);
    if (chiffres.back() == '.') chiffres.pop_back();
    return chiffres;
}
