#!/usr/bin/env python3
"""A time-stamp server (RFC 3161 over HTTP) on the loopback, for the signing
test: each request is answered by "openssl ts -reply" with the test's own
time-stamping certificate. Prints its port on the first line once it listens.
Usage: carimbo_local.py <openssl ts configuration> <section>"""
import http.server
import subprocess
import sys
import tempfile

configuracao, secao = sys.argv[1], sys.argv[2]


class Carimbo(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        pedido = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with tempfile.NamedTemporaryFile() as arquivo:
            arquivo.write(pedido)
            arquivo.flush()
            resposta = subprocess.run(
                ["openssl", "ts", "-reply", "-config", configuracao, "-section", secao,
                 "-queryfile", arquivo.name],
                capture_output=True)
        if resposta.returncode != 0:
            self.send_error(500, resposta.stderr.decode(errors="replace"))
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(resposta.stdout)))
        self.end_headers()
        self.wfile.write(resposta.stdout)

    def log_message(self, *argumentos):
        pass


servidor = http.server.HTTPServer(("127.0.0.1", 0), Carimbo)
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
