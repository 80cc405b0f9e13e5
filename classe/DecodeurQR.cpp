/*
 * Wraps a ZBar scanner set up once and reused for each picture: lis hands it tightly packed grey
 * rows and copies out the bytes of the codes found. The scanner and the row buffer are shared
 * between calls, so one decoder must not serve two threads at once.
 */
#include "classe/DecodeurQR.h"

#include <zbar.h>

#include <cstring>

using namespace zbar;

DecodeurQR::DecodeurQR() : _scanner(zbar_image_scanner_create()) {
    // QR codes only, their bytes as they are: the trainer writes UTF-8, ZBar would guess.
    zbar_image_scanner_set_config(_scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    // Comes after the call that turns every symbology off; the other way round, QR would be off
    // too.
    zbar_image_scanner_set_config(_scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(_scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
}

DecodeurQR::~DecodeurQR() {
    zbar_image_scanner_destroy(_scanner);
}

std::vector<std::string> DecodeurQR::lis(const unsigned char* gris, int largeur, int hauteur,
                                         int pas) {
    std::vector<std::string> codes;
    // An unusable picture gives an empty list, the same as a picture without codes.
    if (!gris || largeur <= 0 || hauteur <= 0 || pas < largeur) return codes;
    // ZBar wants rows without padding.
    const unsigned char* donnees = gris;
    if (pas != largeur) {
        _copie.resize(static_cast<std::size_t>(largeur) * hauteur);
        for (int y = 0; y < hauteur; ++y)
            std::memcpy(&_copie[static_cast<std::size_t>(y) * largeur], gris + std::size_t(y) * pas,
                        static_cast<std::size_t>(largeur));
        donnees = _copie.data();
    }
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(largeur), static_cast<unsigned>(hauteur));
    // No cleanup handler: ZBar borrows the pixels, which must last until the scan ends.
    zbar_image_set_data(image, donnees, static_cast<unsigned long>(largeur) * hauteur, nullptr);
    if (zbar_scan_image(_scanner, image) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s))
            codes.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    zbar_image_destroy(image);
    return codes;
}
