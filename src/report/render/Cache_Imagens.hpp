#pragma once
// Pictures of the data tree decoded once per run: a page drawn again (every redraw of the viewer,
// every thumbnail, every copy printed) takes its pictures from memory instead of unpacking and
// decoding them again. A picture is known by its path, size and modification time, so a file
// that changes is read afresh; the least recently drawn pictures are dropped beyond a memory
// budget.
#include <QImage>
#include <filesystem>

namespace orvalis {

// The decoded picture of a plain or packed file; null when it does not load.
QImage Imagem_Em_Cache(const std::filesystem::path& ficheiro, bool empacotada);

// Drops every decoded picture.
void Esvaziar_Cache_Imagens();

} // namespace orvalis
