#!/usr/bin/env python3
"""A network of its own on 127.0.0.1 for the googletest gate.

Usage: loopback-network.py FOLDER PORTS [CERT KEY]

One port for each way a download can go. Each answers any address asked for,
directly or as a proxy (an absolute address, or CONNECT), so that nothing is
ever looked up and the gate runs on any network and on none:

  files             FOLDER's file named by the address's last part, else 404
  slow              the same, a piece a second for about 30 s in all
  sign-in           a network's sign-in page, as it answers any address
  forbidden         403, as a server or a proxy that refuses the address
  proxy-auth        407, a proxy that asks who is asking
  too-many          429, a server that asks to be asked less often
  error             500, the server's or the proxy's own error
  sign-in-required  511, a network that asks for a sign-in
  redirect          302 to the address asked for: a redirect loop, on one
                    kept-alive connection
  endless           an archive that never ends, a byte a second
  cut               4096 bytes of an announced 65536, then the connection closed
  stalls            4096 bytes of an announced 65536, then nothing, the
                    connection kept open
  silent            takes the connection and never answers, as a server, a
                    proxy (CONNECT too) or a server that never speaks TLS
  closes            reads the request, then closes the connection unanswered
  resets            reads the request, then resets the connection
  closed            nothing listens: every connection is refused
  tls               with CERT and KEY: the sign-in page on https, under a
                    certificate that holds for no one

Once every port listens, it writes a "name port" line for each to PORTS.
"""
import http.server
import os
import socket
import socketserver
import ssl
import struct
import sys
import threading
import time
import urllib.parse

PAGE = b"<html><body>Sign in to use this network</body></html>"
STATUS = {"forbidden": 403, "proxy-auth": 407, "too-many": 429, "error": 500, "sign-in-required": 511}
SLOW_PIECES = 30
PART = 4096
ANNOUNCED = 65536


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def server_bind(self):  # without HTTPServer's lookup of its own name
        socketserver.TCPServer.server_bind(self)
        self.server_name, self.server_port = self.server_address[:2]

    def handle_error(self, request, client_address):
        # A client that gave up, as a download does at its bounds, is no error.
        if not isinstance(sys.exc_info()[1], OSError):
            super().handle_error(request, client_address)


class Resetting(Server):
    """Ends each connection with a reset: no shutdown first, which would send
    the end of the stream, and a linger of 0 s."""

    def shutdown_request(self, request):
        request.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.close_request(request)


def handler(kind, folder):
    class Handler(http.server.BaseHTTPRequestHandler):
        if kind == "redirect":  # the loop on one kept-alive connection
            protocol_version = "HTTP/1.1"

        def send(self, status, body, pieces=1):
            self.send_response(status)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            size = -(-len(body) // pieces)
            for start in range(0, len(body), size):
                if start:
                    time.sleep(1)
                self.wfile.write(body[start : start + size])
                self.wfile.flush()

        def handle(self):
            if kind == "silent":  # before reading a byte, TLS's first included
                threading.Event().wait()
            super().handle()

        def do_GET(self):
            if kind in ("closes", "resets"):
                pass  # unanswered; the server ends the connection
            elif kind in ("cut", "stalls"):
                self.send_response(200)
                self.send_header("Content-Length", str(ANNOUNCED))
                self.end_headers()
                self.wfile.write(b"x" * PART)
                self.wfile.flush()
                if kind == "stalls":
                    threading.Event().wait()
            elif kind == "redirect":
                self.send_response(302)
                self.send_header("Location", self.path)
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif kind == "endless":
                self.send_response(200)
                self.send_header("Content-Length", str(1 << 30))
                self.end_headers()
                while True:  # until the client gives up, as it has to
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(1)
            elif kind in ("sign-in", "tls"):
                self.send(200, PAGE)
            elif kind in STATUS:
                self.send_error(STATUS[kind])
            else:
                name = os.path.basename(urllib.parse.urlsplit(self.path).path)
                path = os.path.join(folder, name)
                if not name or not os.path.isfile(path):
                    self.send_error(404)
                    return
                with open(path, "rb") as archive:
                    body = archive.read()
                self.send(200, body, SLOW_PIECES if kind == "slow" else 1)

        def do_CONNECT(self):  # a proxy's answer to an https address
            if kind in ("closes", "resets"):
                self.do_GET()
            else:
                self.send_error(STATUS.get(kind, 502))

        def log_message(self, *args):
            pass

    return Handler


def main():
    folder, ports_file = sys.argv[1:3]
    ports = {}
    kinds = ["files", "slow", "sign-in", *STATUS, "redirect", "endless", "cut", "stalls", "silent",
             "closes", "resets"]
    if len(sys.argv) == 5:
        kinds.append("tls")
    for kind in kinds:
        server = (Resetting if kind == "resets" else Server)(("127.0.0.1", 0), handler(kind, folder))
        if kind == "tls":
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(sys.argv[3], sys.argv[4])
            server.socket = context.wrap_socket(server.socket, server_side=True)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        ports[kind] = server.server_address[1]
    closed = socket.socket()  # bound and never listening: refused
    closed.bind(("127.0.0.1", 0))
    ports["closed"] = closed.getsockname()[1]
    with open(ports_file + ".part", "w") as out:
        for kind, port in ports.items():
            print(kind, port, file=out)
    os.rename(ports_file + ".part", ports_file)
    threading.Event().wait()


if __name__ == "__main__":
    main()
