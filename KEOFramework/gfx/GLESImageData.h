#ifndef GLESIMAGEDATA_H
#define GLESIMAGEDATA_H

// A decoded picture on its way to texture memory. Rows run top first, tightly packed. Whoever
// receives a non-null buffer releases it with GLESImageData::Release (the buffer comes from
// malloc). A null buffer means the decoding failed.
struct GLESImageData {
    GLESImageData()
        : width(0),
          height(0),
          bitsPerPixel(0),
          format(0),
          type(0),
          data(nullptr),
          hasAlpha(false),
          premultiplied(false) {}

    void Release();

    unsigned width;
    unsigned height;
    unsigned char bitsPerPixel;
    // OpenGL pixel format: GL_RGBA, GL_RGB or GL_ALPHA.
    unsigned format;
    // OpenGL component type: unsigned byte or one of the packed 16-bit types.
    unsigned type;
    unsigned char* data;
    bool hasAlpha;
    bool premultiplied;
};

#endif
