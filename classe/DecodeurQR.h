#pragma once
// The QR codes of a grey picture, read by ZBar. Plain C++, no Qt: a photo and a camera frame
// reach it the same way, as rows of 8-bit luminance.
#include <string>
#include <vector>

namespace zbar {
struct zbar_image_scanner_s;
}

class DecodeurQR {
public:
    // Insiste: when ZBar finds nothing in the picture as it is, it is tried again on prepared
    // copies (enlarged and sharpened, in black and white, halved), as a phone's photo often
    // needs. Only the picture as it is (PremierCoup) for a camera, whose next frame comes soon.
    enum Essais { Insiste, PremierCoup };
    explicit DecodeurQR(Essais essais = Insiste);
    ~DecodeurQR();
    DecodeurQR(const DecodeurQR&) = delete;
    DecodeurQR& operator=(const DecodeurQR&) = delete;
    // The exact bytes of every code found; pas is the bytes from one row to the next.
    std::vector<std::string> lis(const unsigned char* gris, int largeur, int hauteur, int pas);

private:
    std::vector<std::string> scanne(const unsigned char* pixels, int largeur, int hauteur);

    zbar::zbar_image_scanner_s* _scanner;
    Essais _essais;
    std::vector<unsigned char> _copie;
};
