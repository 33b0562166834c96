#pragma once
// Pictures of the data tree for the windows. Pictures are stored packed (".KORMOP" a bitmap,
// ".KORMOG" a JPEG): the packed file is unpacked into the process's temporary folder, read, and
// the plain copy removed at once. A picture stored plain is read as it is. File names are looked up
// exactly, then without regard to case.
#include <QImage>
#include <filesystem>

namespace orvalis {

// True when the picture file exists (after the case-insensitive look-up).
bool Imagem_Existe(const std::filesystem::path& caminho);

// The picture, or a null image when the file is missing or is not a picture.
QImage Ler_Imagem_Empacotada(const std::filesystem::path& caminho);

} // namespace orvalis
