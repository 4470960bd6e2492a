#include <cstdio>

int main() {
    std::printf("quillabee: the platform layer is not wired in yet\n");
    return 0;
}
