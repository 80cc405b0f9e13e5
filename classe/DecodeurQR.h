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
    DecodeurQR();
    ~DecodeurQR();
    DecodeurQR(const DecodeurQR&) = delete;
    DecodeurQR& operator=(const DecodeurQR&) = delete;
    // The exact bytes of every code found; pas is the bytes from one row to the next.
    std::vector<std::string> lis(const unsigned char* gris, int largeur, int hauteur, int pas);

private:
    zbar::zbar_image_scanner_s* _scanner;
    std::vector<unsigned char> _copie;
};
