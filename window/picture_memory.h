#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// Blank pictures in the window's pixel layout (QImage::Format_RGB32), all in one block of memory
// that lives as long as any of them. Fresh memory costs a page fault for every page first written,
// and 39 pictures span thousands of small pages: one block, aligned for the system's huge pages
// and marked for them, is mapped in a handful of faults and stays quick to reach.
// An empty size gets a null picture. Throws std::bad_alloc when the block cannot be had.
std::vector<QImage> allocatePictures(const std::vector<QSize> &sizes);
