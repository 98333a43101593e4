"""Web and FTP servers that misbehave as peers do over time; see HostilePeer.h.

Arguments: the descriptors of the listening HTTP and FTP sockets, and a folder for the FTP files."""
import logging
import socket
import sys
import threading
import time
import zlib

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

FILE = bytes(range(256)) * 40


def gzip_bomb(megabytes):
    # After a full flush a block refers to nothing before it, so the same block can be repeated.
    packer = zlib.compressobj(9, zlib.DEFLATED, 31)
    head = packer.compress(b"\0" * (1 << 20)) + packer.flush(zlib.Z_FULL_FLUSH)
    block = packer.compress(b"\0" * (1 << 20)) + packer.flush(zlib.Z_FULL_FLUSH)
    return head + block * (megabytes - 1)


BOMB = gzip_bomb(1024)


def response(status, body, *headers):
    lines = [f"HTTP/1.1 {status}"] + list(headers)
    if not any(line.startswith(("Content-Length", "Transfer-Encoding")) for line in headers):
        lines.append(f"Content-Length: {len(body)}")
    return ("\r\n".join(lines) + "\r\n\r\n").encode() + body


def answer(connection, path, headers):
    ranged = "range" in headers
    if path == "/longer":
        connection.sendall(response("200 OK", b"short", "Content-Length: 100"))
        return False
    if path == "/shorter":
        connection.sendall(response("200 OK", b"longer than said", "Content-Length: 2"))
    elif path == "/endless":
        connection.sendall(response("200 OK", b"", "Transfer-Encoding: chunked"))
        chunk = b"10000\r\n" + b"x" * 0x10000 + b"\r\n"
        while True:
            connection.sendall(chunk)
    elif path == "/bomb":
        connection.sendall(response("200 OK", BOMB, "Content-Encoding: gzip"))
    elif path == "/loop":
        connection.sendall(response("302 Found", b"", "Location: /loop"))
    elif path == "/html":
        connection.sendall(response("200 OK", b"<html><body>Service Unavailable</body></html>",
                                    "Content-Type: text/html"))
    elif path == "/range-refused":
        connection.sendall(response("416 Range Not Satisfiable", b"") if ranged else
                           response("200 OK", FILE))
    elif path == "/file":
        connection.sendall(response("200 OK", FILE))
    elif path == "/stall":
        time.sleep(60)
    else:
        connection.sendall(response("404 Not Found", b""))
    return True


def serve_http(connection):
    with connection:
        stream = connection.makefile("rb")
        while True:
            first = stream.readline()
            if not first:
                return
            headers = {}
            for line in iter(stream.readline, b"\r\n"):
                name, _, value = line.decode().partition(":")
                headers[name.strip().lower()] = value.strip()
            stream.read(int(headers.get("content-length", 0)))
            if not answer(connection, first.split()[1].decode().partition("?")[0], headers):
                return


def accept_http(listener):
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=lambda: guarded(serve_http, connection), daemon=True).start()


def guarded(function, *arguments):
    try:
        function(*arguments)
    except OSError:
        pass


class SlowSender(ThrottledDTPHandler):
    # So that the client always hangs up before the file is through.
    write_limit = 65536


class LyingHandler(FTPHandler):
    """Says that every file is 5 bytes long, and goes silent when a file named "stall" is asked for."""

    dtp_handler = SlowSender

    def ftp_SIZE(self, path):
        self.respond("213 5")

    def ftp_RETR(self, file):
        if not file.endswith("/stall"):
            super().ftp_RETR(file)


def main():
    logging.basicConfig(level=logging.CRITICAL)
    http = socket.socket(fileno=int(sys.argv[1]))
    http.setblocking(True)
    threading.Thread(target=accept_http, args=(http,), daemon=True).start()
    for name in ("file", "stall"):
        with open(f"{sys.argv[3]}/{name}", "wb") as file:
            file.write(FILE * 100)
    LyingHandler.authorizer = DummyAuthorizer()
    LyingHandler.authorizer.add_anonymous(sys.argv[3])
    FTPServer(socket.socket(fileno=int(sys.argv[2])), LyingHandler).serve_forever()


main()
