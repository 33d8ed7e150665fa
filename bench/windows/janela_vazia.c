/* The yardstick of the Windows start-up benchmark: a plain MinGW program with
   one empty window of the main window's size, made with the Windows calls
   alone (scripts/bench-partida-windows.sh builds it). */
#include <windows.h>

static LRESULT CALLBACK Procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l) {
    if (mensagem == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(janela, mensagem, w, l);
}

int WINAPI wWinMain(HINSTANCE instancia, HINSTANCE anterior, PWSTR linha, int mostrar) {
    (void)anterior;
    (void)linha;
    WNDCLASSW classe = {0};
    classe.lpfnWndProc = Procedimento;
    classe.hInstance = instancia;
    classe.lpszClassName = L"JanelaVazia";
    classe.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    classe.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    RegisterClassW(&classe);
    HWND janela = CreateWindowW(L"JanelaVazia", L"Janela vazia", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 600, 521, NULL, NULL, instancia, NULL);
    ShowWindow(janela, mostrar);
    UpdateWindow(janela);
    MSG mensagemRecebida;
    while (GetMessageW(&mensagemRecebida, NULL, 0, 0) > 0) {
        TranslateMessage(&mensagemRecebida);
        DispatchMessageW(&mensagemRecebida);
    }
    return 0;
}
