// vectorparser.h - reader and writer of vector files (the exported class)
#pragma once

// Holds no data; the file operations belong to the segment subsystem.
class VectorParser {
public:
  VectorParser();
  VectorParser(const VectorParser& other) = default;
  VectorParser& operator=(const VectorParser& other);
};
