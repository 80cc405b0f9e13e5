#include "classe/DecodeurQR.h"

#include <zbar.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace zbar;

namespace {

// A grey picture without padding.
struct Gris {
    int largeur = 0, hauteur = 0;
    std::vector<unsigned char> pixels;
    unsigned char at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * largeur + x];
    }
};

Gris vide(int largeur, int hauteur) {
    return {largeur, hauteur, std::vector<unsigned char>(std::size_t(largeur) * hauteur)};
}

unsigned char borne(int v) {
    return static_cast<unsigned char>(std::clamp(v, 0, 255));
}

// Twice as wide and high, bilinear: the modules of a small code get pixels for ZBar's edges.
Gris double_(const Gris& g) {
    Gris r = vide(2 * g.largeur, 2 * g.hauteur);
    for (int y = 0; y < r.hauteur; ++y) {
        // The centre of the new pixel in the old picture.
        const int y0 = std::max(0, (y - 1) / 2), y1 = std::min(g.hauteur - 1, (y + 1) / 2);
        for (int x = 0; x < r.largeur; ++x) {
            const int x0 = std::max(0, (x - 1) / 2), x1 = std::min(g.largeur - 1, (x + 1) / 2);
            // Weights 3:1 towards the nearer pixel in each direction.
            const int wy = (y % 2) ? 1 : 3, wx = (x % 2) ? 1 : 3;
            const int h0 = g.at(x0, y0) * (4 - wx) + g.at(x1, y0) * wx;
            const int h1 = g.at(x0, y1) * (4 - wx) + g.at(x1, y1) * wx;
            r.pixels[std::size_t(y) * r.largeur + x] =
                static_cast<unsigned char>((h0 * (4 - wy) + h1 * wy + 8) / 16);
        }
    }
    return r;
}

// Half as wide and high, each pixel the mean of four: grain, JPEG blocks and a screen's
// pattern fade, the modules of a large code stay.
Gris moitie(const Gris& g) {
    Gris r = vide(g.largeur / 2, g.hauteur / 2);
    for (int y = 0; y < r.hauteur; ++y)
        for (int x = 0; x < r.largeur; ++x)
            r.pixels[std::size_t(y) * r.largeur + x] = static_cast<unsigned char>(
                (g.at(2 * x, 2 * y) + g.at(2 * x + 1, 2 * y) + g.at(2 * x, 2 * y + 1) +
                 g.at(2 * x + 1, 2 * y + 1) + 2) /
                4);
    return r;
}

// The mean of the 2r+1 pixels around each along one direction: pas 1 along the rows,
// largeur along the columns; n pixels in a line, lignes lines.
void moyenneGlissante(const unsigned char* de, unsigned char* vers, int n, int lignes,
                      std::size_t pas, std::size_t entreLignes, int r) {
    for (int l = 0; l < lignes; ++l) {
        const unsigned char* a = de + l * entreLignes;
        unsigned char* b = vers + l * entreLignes;
        std::uint32_t somme = 0;
        int debut = 0, fin = 0; // the window [debut, fin)
        for (int i = 0; i < n; ++i) {
            for (; fin < std::min(n, i + r + 1); ++fin)
                somme += a[fin * pas];
            for (; debut < i - r; ++debut)
                somme -= a[debut * pas];
            b[i * pas] = static_cast<unsigned char>(somme / std::uint32_t(fin - debut));
        }
    }
}

// The mean of the square of side 2r+1 around each pixel, a row pass then a column pass.
Gris flou(const Gris& g, int r) {
    Gris h = vide(g.largeur, g.hauteur), v = vide(g.largeur, g.hauteur);
    const std::size_t l = std::size_t(g.largeur);
    moyenneGlissante(g.pixels.data(), h.pixels.data(), g.largeur, g.hauteur, 1, l, r);
    moyenneGlissante(h.pixels.data(), v.pixels.data(), g.hauteur, g.largeur, l, 1, r);
    return v;
}

// Each pixel of g against that of the blurred copy f.
template <typename F> Gris contre(const Gris& g, const Gris& f, F pixel) {
    Gris out = vide(g.largeur, g.hauteur);
    for (std::size_t i = 0; i < g.pixels.size(); ++i)
        out.pixels[i] = pixel(g.pixels[i], f.pixels[i]);
    return out;
}

// Unsharp mask: a blurred edge drawn again, quantite in sixteenths of the difference. Twice
// the box blur is near enough a Gaussian of about r.
Gris accentue(const Gris& g, int r, int quantite) {
    return contre(g, flou(flou(g, r), r), [quantite](int p, int moyenne) {
        return borne(p + (p - moyenne) * quantite / 16);
    });
}

// Black and white against the local mean, whatever the light falling on each part (a glare, a
// dim corner): a pixel a little darker than the mean of the square of side 2r+1 around it is
// black.
Gris noirEtBlanc(const Gris& g, int r) {
    return contre(g, flou(g, r), [](int p, int moyenne) {
        return static_cast<unsigned char>(p + 2 < moyenne ? 0 : 255);
    });
}

} // namespace

DecodeurQR::DecodeurQR(Essais essais) : _scanner(zbar_image_scanner_create()), _essais(essais) {
    // QR codes only, their bytes as they are: the trainer writes UTF-8, ZBar would guess.
    zbar_image_scanner_set_config(_scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(_scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(_scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
}

DecodeurQR::~DecodeurQR() {
    zbar_image_scanner_destroy(_scanner);
}

std::vector<std::string> DecodeurQR::scanne(const unsigned char* pixels, int largeur, int hauteur) {
    std::vector<std::string> codes;
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(largeur), static_cast<unsigned>(hauteur));
    zbar_image_set_data(image, pixels, static_cast<unsigned long>(largeur) * hauteur, nullptr);
    if (zbar_scan_image(_scanner, image) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s))
            codes.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    zbar_image_destroy(image);
    return codes;
}

std::vector<std::string> DecodeurQR::lis(const unsigned char* gris, int largeur, int hauteur,
                                         int pas) {
    if (!gris || largeur <= 0 || hauteur <= 0 || pas < largeur) return {};
    // ZBar wants rows without padding.
    const unsigned char* donnees = gris;
    if (pas != largeur) {
        _copie.resize(static_cast<std::size_t>(largeur) * hauteur);
        for (int y = 0; y < hauteur; ++y)
            std::memcpy(&_copie[static_cast<std::size_t>(y) * largeur], gris + std::size_t(y) * pas,
                        static_cast<std::size_t>(largeur));
        donnees = _copie.data();
    }
    std::vector<std::string> codes = scanne(donnees, largeur, hauteur);
    if (!codes.empty() || _essais == PremierCoup) return codes;

    Gris photo{largeur, hauteur, {}};
    photo.pixels.assign(donnees, donnees + std::size_t(largeur) * hauteur);
    const auto essaie = [this, &codes](const Gris& g) {
        codes = scanne(g.pixels.data(), g.largeur, g.hauteur);
        return !codes.empty();
    };
    // A blurred photo is sharpened, a small one enlarged first so that the edges the sharpening
    // draws fall between pixels; then each of it and the photo in black and white; then the
    // photo halved (grain, a screen's pattern), as it is and in black and white. Each only when
    // those before read nothing. In black and white, each pixel is weighed against a square a
    // sixtieth of the photo's smaller side (about two modules of a code across a third of it),
    // twice that in the halved copy, where the grain wants a wider mean.
    const bool petite = std::size_t(largeur) * hauteur <= 2'000'000;
    const int r = std::max(2, std::min(largeur, hauteur) / 120);
    const Gris nette = petite ? accentue(double_(photo), 5, 112) : accentue(photo, 3, 112);
    if (essaie(nette) || essaie(noirEtBlanc(nette, petite ? 2 * r : r)) ||
        essaie(noirEtBlanc(photo, r)))
        return codes;
    if (largeur < 400 || hauteur < 400) return codes;
    const Gris demi = moitie(photo);
    if (!essaie(demi)) essaie(noirEtBlanc(demi, r));
    return codes;
}
