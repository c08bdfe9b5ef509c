/* Decodes an MP3 the way the game does (SDL2_mixer) and writes the samples as raw
 * signed 16-bit mono at 44.1 kHz, so make-assets.sh can check the loop's join on
 * what a player actually hears, encoder delay and padding included.
 * Usage: check-loop IN.mp3 OUT.raw */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: check-loop IN.mp3 OUT.raw\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        fprintf(stderr, "check-loop: no audio: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(argv[1]);
    if (chunk == NULL) {
        fprintf(stderr, "check-loop: %s\n", Mix_GetError());
        return 1;
    }
    FILE* out = fopen(argv[2], "wb");
    if (out == NULL || fwrite(chunk->abuf, 1, chunk->alen, out) != chunk->alen) {
        fprintf(stderr, "check-loop: cannot write %s\n", argv[2]);
        return 1;
    }
    fclose(out);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
